/*
 * Checks which concrete classes ImplementationsFactory hands out for each toolkit edition, from
 * the start-up list to ads, store, consent, review, remote config and subscription. The selected
 * edition is global and some answers also depend on the enabled flags in SDKSettings, so a test
 * selects the edition, sets the flags and only then asks the factory. Tests that select nothing
 * rely on the Standard edition, which TearDown restores.
 */
#include "../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/RateUs/RateUsImplementations.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightConsent.h"
#include "game/WexoToolKit/SDKImplementations/Bright/BrightSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreHandler.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"
#include "game/WexoToolKit/SDKImplementations/GooglePlay/GooglePlayRateUs.h"
#include "game/WexoToolKit/SDKImplementations/IOS/IOSRateUs.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKConsent.h"
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockAds.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseInit.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockStoreHandler.h"

#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimAds.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimRateUs.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyRemoteConfig.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

class ImplementationsFactoryEditionsTest : public ToolkitTest {
protected:
    void TearDown() override {
        ImplementationsFactory::SelectEdition(ToolkitEdition::Standard);
        ToolkitTest::TearDown();
    }

    static std::vector<std::string> InitNames() {
        std::vector<std::string> names;
        // The names are copied into strings because the created objects are gone when the loop
        // ends.
        for (const auto& init : ImplementationsFactory::CreateSDKinits()) names.emplace_back(init->TypeName());
        return names;
    }

    // Takes the address of the pointed-to object, so it works for unique and shared pointers
    // alike. The pointer must not be null, and a class derived from T also counts as a match.
    template <typename T, typename U>
    static bool Is(const U& made) {
        return dynamic_cast<const T*>(&*made) != nullptr;
    }
};

TEST_F(ImplementationsFactoryEditionsTest, EachEditionHasItsStartUpList) {
    struct Case {
        ToolkitEdition edition;
        std::vector<std::string> inits;
    };
    // The common head of every list but Zelkin's, which is therefore written out in full below.
    const std::vector<std::string> base{"ApplovingInit", "AppsFlyerInit", "EngineGameServicesInit"};
    // Appends to a copy, so base stays unchanged between cases: with({"MockPurchaseInit"}) gives
    // the three base names and then that one.
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> names = base;
        names.insert(names.end(), tail.begin(), tail.end());
        return names;
    };
    const Case cases[] = {
        {ToolkitEdition::Standard, with({"EngineSDKInit"})},
        {ToolkitEdition::Mock, with({"MockPurchaseInit"})},
        {ToolkitEdition::Massive, with({"EngineSDKInit", "MassiveSDKInit"})},
        {ToolkitEdition::Bright, with({"EngineSDKInit", "BrightSDKInit"})},
        {ToolkitEdition::IOS, with({"EngineSDKInit", "IOSAttInit"})},
        {ToolkitEdition::GooglePlay, with({"EngineSDKInit"})},
        {ToolkitEdition::Zelkin, {"OmniShimInit", "EngineGameServicesInit", "EngineSDKInit"}},
    };
    for (const Case& c : cases) {
        ImplementationsFactory::SelectEdition(c.edition);
        // Compares whole vectors, so the order of the start-up steps is checked as well as their
        // names.
        EXPECT_EQ(InitNames(), c.inits) << EnumName(c.edition);
    }
}

TEST_F(ImplementationsFactoryEditionsTest, TheMockEditionServesMockAdsAndTheMockStore) {
    ImplementationsFactory::SelectEdition(ToolkitEdition::Mock);
    // Mock ads are served with the ads flag on or off, whereas the Standard and Zelkin editions
    // fall back to DummyAdsImplementation when it is off.
    for (bool enabled : {true, false}) {
        SDKSettings::Instance().adsSettings().isEnabled = enabled;
        std::shared_ptr<IInterstial> inter = ImplementationsFactory::CreateInterstitialImplementation();
        EXPECT_TRUE(Is<MockAds>(inter));
        EXPECT_TRUE(Is<MockAds>(ImplementationsFactory::CreateRewardedImplementation(nullptr)));
        EXPECT_TRUE(Is<MockAds>(ImplementationsFactory::CreateBannerImplementation(nullptr)));
        // Given an existing interstitial, the factory returns that same object as the rewarded ad.
        // The cast to void* yields the address of the complete object, which makes pointers to two
        // different interfaces comparable.
        EXPECT_EQ(dynamic_cast<void*>(ImplementationsFactory::CreateRewardedImplementation(inter).get()), dynamic_cast<void*>(inter.get()));
    }
    auto listener = std::make_shared<MockPurchaseListener>();
    // Within the mock edition the listener's type picks the handler: a mock listener gets the mock
    // store, an engine listener still gets the engine's.
    EXPECT_TRUE(Is<MockStoreHandler>(ImplementationsFactory::CreateStoreHandlerImplementation(listener)));
    EXPECT_TRUE(Is<EngineStoreHandler>(ImplementationsFactory::CreateStoreHandlerImplementation(std::make_shared<EngineStoreListener>())));
}

TEST_F(ImplementationsFactoryEditionsTest, ThisEditionCreatesNoneOfTheOthersAdapters) {
    // Handed to the factory directly although Standard's start-up list contains neither, which
    // shows that the edition decides and not the object passed in.
    MassiveSDKInit massive;
    BrightSDKInit bright;
    EXPECT_TRUE(Is<DummyConsent>(ImplementationsFactory::CreateConsentImplementation(&massive)));
    EXPECT_TRUE(Is<DummyConsent>(ImplementationsFactory::CreateConsentImplementation(&bright)));
    EXPECT_TRUE(Is<DummyRateUs>(ImplementationsFactory::CreateRateUsImplementation()));
    // A mock listener has no handler in this edition and there is no fallback, so callers must
    // expect null. The result is compared directly because Is would dereference it.
    EXPECT_EQ(ImplementationsFactory::CreateStoreHandlerImplementation(std::make_shared<MockPurchaseListener>()), nullptr);
    SDKSettings::Instance().adsSettings().isEnabled = false;
    EXPECT_TRUE(Is<DummyAdsImplementation>(ImplementationsFactory::CreateInterstitialImplementation()));
}

TEST_F(ImplementationsFactoryEditionsTest, ConsentEditionsTakeTheirConsentFromTheirStart) {
    MassiveSDKInit massive;
    BrightSDKInit bright;
    ImplementationsFactory::SelectEdition(ToolkitEdition::Massive);
    // The real consent needs both the matching edition and that edition's own start object; with
    // null the factory falls back to DummyConsent.
    EXPECT_TRUE(Is<MassiveSDKConsent>(ImplementationsFactory::CreateConsentImplementation(&massive)));
    EXPECT_TRUE(Is<DummyConsent>(ImplementationsFactory::CreateConsentImplementation(nullptr))) << "no consent start in the list";
    ImplementationsFactory::SelectEdition(ToolkitEdition::Bright);
    EXPECT_TRUE(Is<BrightConsent>(ImplementationsFactory::CreateConsentImplementation(&bright)));
    // A start object of another edition is treated like a missing one.
    EXPECT_TRUE(Is<DummyConsent>(ImplementationsFactory::CreateConsentImplementation(&massive)));
}

TEST_F(ImplementationsFactoryEditionsTest, PlatformEditionsHaveTheirOwnReview) {
    // These two editions replace the DummyRateUs that Standard gives.
    ImplementationsFactory::SelectEdition(ToolkitEdition::IOS);
    EXPECT_TRUE(Is<IOSRateUs>(ImplementationsFactory::CreateRateUsImplementation()));
    ImplementationsFactory::SelectEdition(ToolkitEdition::GooglePlay);
    EXPECT_TRUE(Is<GooglePlayRateUs>(ImplementationsFactory::CreateRateUsImplementation()));
}

TEST_F(ImplementationsFactoryEditionsTest, ThePartnerEditionServesTheWrapperSdkOnThisEditionsStore) {
    ImplementationsFactory::SelectEdition(ToolkitEdition::Zelkin);
    // Switched on explicitly, because this edition serves its ads only while the flag is set; the
    // last part of the test turns it off and gets the dummy.
    SDKSettings::Instance().adsSettings().isEnabled = true;
    EXPECT_TRUE(Is<OmniShimAds>(ImplementationsFactory::CreateInterstitialImplementation()));
    // Null means there is no interstitial to share, and the factory still returns a rewarded ad of
    // the edition's own class.
    EXPECT_TRUE(Is<OmniShimAds>(ImplementationsFactory::CreateRewardedImplementation(nullptr)));
    EXPECT_TRUE(Is<OmniShimAds>(ImplementationsFactory::CreateBannerImplementation(nullptr)));
    EXPECT_TRUE(Is<OmniShimRateUs>(ImplementationsFactory::CreateRateUsImplementation()));
    EXPECT_TRUE(Is<DummyRemoteConfig>(ImplementationsFactory::CreateRemoteConfigImplementation()))
        << "the partner provider reports no update at its start, which would hold start-up until the timeout";
    // Subscriptions follow their own flag, separate from the ads: on gives the edition's class,
    // off gives DummySubscription.
    SDKSettings::Instance().subscriptionSettings().isEnabled = true;
    EXPECT_TRUE(Is<OmniShimSubscription>(ImplementationsFactory::CreateSubscriptionImplementation()));
    SDKSettings::Instance().subscriptionSettings().isEnabled = false;
    EXPECT_TRUE(Is<DummySubscription>(ImplementationsFactory::CreateSubscriptionImplementation()));
    SDKSettings::Instance().adsSettings().isEnabled = false;
    EXPECT_TRUE(Is<DummyAdsImplementation>(ImplementationsFactory::CreateInterstitialImplementation()));
    // Asked while ads and subscriptions are both off, so the store handler depends on neither
    // flag.
    EXPECT_TRUE(Is<EngineStoreHandler>(ImplementationsFactory::CreateStoreHandlerImplementation(std::make_shared<EngineStoreListener>())))
        << "purchases stay on this edition's store";
}

} // namespace
} // namespace game::testing
