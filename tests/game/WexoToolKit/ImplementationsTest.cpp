/*
 * Checks the interchangeable objects behind ads, purchases, subscriptions and consent: those the
 * factory picks from the settings, dummies that answer at once, and placeholders that stand in for
 * a service. Most tests build such an object directly and record its callbacks and events in order
 * of arrival. The last one runs the toolkit's whole start and asks its managers, which then answer
 * from the sandbox store. Settings, stored flags and the event bus are shared singletons, so a
 * test writes them before it creates or starts what reads them.
 */
#include "ToolkitTestFixture.h"

#include "game/support/StoreSandboxSupport.h"

#include "game/WexoToolKit/Runtime/Core/Ads/NoInternetAds.h"
#include "game/WexoToolKit/Runtime/Core/Consent/ConsentImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEnums.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/NoInternetPurchases.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingAds.h"
#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "engine/storage/StoredSettings.h"

namespace game::testing {
namespace {

class ImplementationsTest : public ToolkitTest {};

TEST_F(ImplementationsTest, OneAdObjectServesAllThreeKindsWhateverTheSetting) {
    for (bool enabled : {true, false}) {
        // The choice between the real and the dummy object is made at creation, so the setting has
        // to be written before the factory is called.
        SDKSettings::Instance().adsSettings().isEnabled = enabled;
        std::shared_ptr<IInterstial> inter = ImplementationsFactory::CreateInterstitialImplementation();
        std::shared_ptr<IRewardedAd> rewarded = ImplementationsFactory::CreateRewardedImplementation(inter);
        std::shared_ptr<IBannerAd> banner = ImplementationsFactory::CreateBannerImplementation(inter);
        // dynamic_cast<void*> gives the address of the complete object. The interface pointers may
        // point at different base parts of it, so they have to be brought to that address before
        // they can be compared.
        EXPECT_EQ(dynamic_cast<void*>(inter.get()), dynamic_cast<void*>(rewarded.get()));
        EXPECT_EQ(dynamic_cast<void*>(inter.get()), dynamic_cast<void*>(banner.get()));
        EXPECT_EQ(dynamic_cast<ApplovingAds*>(inter.get()) != nullptr, enabled);
        EXPECT_EQ(dynamic_cast<DummyAdsImplementation*>(inter.get()) != nullptr, !enabled);
    }
}

TEST_F(ImplementationsTest, DummyRewardedClosesBeforeCompletingAndRaisesOnePayloadThrice) {
    std::vector<std::string> calls;
    std::vector<const EventPayload*> payloads;
    std::vector<AdActionsEnum> results;
    for (const char* name : {"RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"}) {
        // The name is captured by value because the loop variable is gone by the time the event
        // fires.
        EventsObserver::Instance().SubscribeToEvent(name, [&, name](EventPayload* p) {
            calls.push_back(name);
            payloads.push_back(p);
            results.push_back(payload::GetEnum(p, "ad_watch_result", AdActionsEnum::Undefined));
        });
    }
    DummyAdsImplementation ads;
    ads.ShowRewarded("revive", [&] { calls.push_back("completed"); }, [&] { calls.push_back("closed"); });
    // The close action runs before the reward, so a close handler cannot yet tell from the
    // completed action whether the ad paid.
    EXPECT_EQ(calls, (std::vector<std::string>{"closed", "completed", "RewardedShown", "RewardedHidden", "RewardedAvailabilityStatus"}));
    ASSERT_EQ(payloads.size(), 3u);
    // The first and last event receive the same payload object, so a handler that changed it would
    // change what later handlers read. The stored pointers are just compared here, not read
    // through.
    EXPECT_EQ(payloads[0], payloads[2]);
    EXPECT_EQ(results, std::vector<AdActionsEnum>(3, AdActionsEnum::Watched));
}

TEST_F(ImplementationsTest, PlaceholdersNeverCallBack) {
    // One flag serves both outcomes: neither success nor failure is reported, so a caller that
    // waits for one of these callbacks would go on waiting.
    bool called = false;
    NoInternetRewarded rewarded;
    rewarded.ShowRewarded("revive", [&] { called = true; }, [&] { called = true; });
    NoInternetPurchaseProvider provider;
    provider.BuyProduct("gems", [&](const auto&) { called = true; }, [&](const auto&) { called = true; });
    provider.RestorePurchases([&](bool, const std::string&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(rewarded.IsRewardedAvailable("revive"));
    EXPECT_TRUE(Contains(toolkitLines, "[NoInternet] ShowRewarded revive"));

    bool closed = false;
    bool continued = false;
    NoInternetSubscription subscription;
    // Unlike the ad and purchase placeholders, this one does answer: it reports the screen as
    // closed at once, which gives control back to the caller, but it does not report a continue.
    subscription.ShowSubscription([&] { closed = true; }, [&] { continued = true; }, {"main"});
    EXPECT_TRUE(closed);
    EXPECT_FALSE(continued);
}

TEST_F(ImplementationsTest, OwnershipDuringStartUpComesFromTheStoredFlags) {
    // A stored 1 counts as owned, while a stored 0 and a missing flag both read as not owned.
    engine::StoredSettings::SetInt("com.wexogames.coilfray_skin", 1);
    engine::StoredSettings::SetInt("subscription_main", 0);
    NoInternetPurchaseProvider provider;
    EXPECT_TRUE(provider.IsPurchased("com.wexogames.coilfray_skin"));
    EXPECT_FALSE(provider.IsSubscriptionActive("subscription_main"));
    EXPECT_FALSE(provider.IsPurchased("never_bought"));
    // Ownership and product records are separate questions: an owned id can still be unknown as a
    // product.
    EXPECT_FALSE(provider.IsProductExists("com.wexogames.coilfray_skin"));
    EXPECT_FALSE(provider.IsProductAvailable("com.wexogames.coilfray_skin"));

    // The facade asks its store handler before its provider, so the stored flag that the provider
    // confirmed above does not get through. IsInitFinished() is true because an answer is there,
    // even though that answer is a failure; code that needs a working store has to ask IsReady().
    PurchaseManager facade(std::make_shared<NoInternetPurchaseProvider>(), std::make_shared<NoInternetStoreHandler>());
    EXPECT_FALSE(facade.IsProductPurchased("com.wexogames.coilfray_skin")) << "a failed store handler refuses every query";
    EXPECT_TRUE(facade.IsInitFinished());
    EXPECT_FALSE(facade.IsReady());
}

TEST_F(ImplementationsTest, ConsentCountsAsAppliedEvenAfterDeclining) {
    DummyConsent consent;
    std::vector<std::string> events;
    consent.OnAgree.Subscribe([&](const std::string& placement) { events.push_back("agree " + placement); });
    consent.OnDisagree.Subscribe([&](const std::string& placement) { events.push_back("disagree " + placement); });
    consent.ApplyConsent("shop");
    consent.DeclineConsent("lobby");
    // IsConsentApplyed() stays true after the refusal, so it cannot tell whether the player
    // agreed. applied() and placement() hold the last answer and where it was given.
    EXPECT_TRUE(consent.IsConsentApplyed());
    EXPECT_FALSE(consent.applied());
    EXPECT_EQ(consent.placement(), "lobby");
    EXPECT_EQ(events, (std::vector<std::string>{"agree shop", "disagree lobby"}));
    EXPECT_TRUE(NoInternetConsent().IsConsentApplyed());
}

TEST_F(ImplementationsTest, StartUpListNamesTheFourServicesInOrder) {
    std::vector<std::string> names;
    for (const auto& sdk : ImplementationsFactory::CreateSDKinits()) names.emplace_back(sdk->TypeName());
    // Names and positions are both compared, so adding a service or changing the order means
    // changing this list too.
    EXPECT_EQ(names, (std::vector<std::string>{"ApplovingInit", "AppsFlyerInit", "EngineGameServicesInit", "EngineSDKInit"}));
}

TEST_F(ImplementationsTest, ManagersAnswerThroughTheStartedToolkit) {
    // Once the store has started, ownership is the store's receipts, not the stored flags.
    // The shipped subscription catalogue sells "subscription_main" as this product.
    sdk::StoreSandbox::GrantReceipt("com.wexogames.coilfray_subscription_main");
    // The sandbox is filled before Initilize so that the store finds its products and receipts
    // when it starts. The dragon is known to the store, whereas the other product has nothing but
    // a stored flag.
    testsupport::SellInSandbox("com.wexogames.coilfray_dragon", ProductType::NonConsumable, true);
    engine::StoredSettings::SetInt("com.wexogames.coilfray_other", 1);
    Toolkit().Initilize(nullptr).Forget();
    // Start-up runs over several frames. The assertion stops the test if it does not finish, since
    // the managers are used through their pointers below.
    ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 30));
    EXPECT_TRUE(Toolkit().subscriptionManager()->IsSubscriptionActive("subscription_main"));
    EXPECT_TRUE(Toolkit().PurchaseManager()->IsProductPurchased("com.wexogames.coilfray_dragon"));
    // The same kind of flag was enough for the placeholder provider in the stored-flags test; here
    // it no longer counts.
    EXPECT_FALSE(Toolkit().PurchaseManager()->IsProductPurchased("com.wexogames.coilfray_other"));
    EXPECT_TRUE(Toolkit().MonetizationManager()->IsConsentApplyed());
    EXPECT_NE(dynamic_cast<UniversalSubscription*>(Toolkit().subscriptionManager()->Implementation()), nullptr) << "subscriptions are enabled";
}

} // namespace
} // namespace game::testing
