/*
 * Tests two controllers that cut down advertising when the player owns or buys certain shop
 * products: one turns interstitials off, the other swaps the limiter that decides when they may
 * show. Both follow the same path: they are given a product list and a purchase event,
 * constructed, and then act when the toolkit announces its initialisation or a purchase is raised.
 * Ownership found at initialisation and a purchase made later are tested separately, since the
 * outcome or the logged text differs. Disposal has to end the reaction to purchases without
 * undoing what is already in force.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"

#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/Components/WTKExtensions/DisableAdsController.h"
#include "game/Components/WTKExtensions/LessAdsController.h"

#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

using Components::WTKExtensions::DisableAdsController;
using Components::WTKExtensions::LessAdsController;

// A paid product whose ownership the test sets.
class OwnedProduct : public IapShopItemConfig {
public:
    // The product id is assigned in the body because it is an inherited member, which an
    // initialiser list cannot set.
    explicit OwnedProduct(game::ProductId id, bool isOwned = false) : owned(isOwned) { productId = id; }
    std::string ProductIdString() const override { return ProductName(); }
    bool IsPurchased() const override { return owned; }
    bool owned;

protected:
    // Does nothing and calls neither callback: the tests report purchases by raising the event
    // themselves.
    void ProceedPurchase(Callback, Callback) override {}
};

class IapAdsControllerTest : public SubscriptionsTest {
protected:
    // The flag is set before the event is invoked, so a handler that checks it during the call
    // already sees the toolkit as ready.
    void Initialize() {
        context->IsInitializeCompleted = true;
        Toolkit().Initialized.Invoke();
    }
    // Raises the event only; the item's `owned` flag is untouched, so a controller has to react to
    // the event's item and not to ownership.
    void Buy(IapShopItemConfig& item) { purchaseMade.Raise(PurchaseMadeEventData{&item}); }

    PurchaseMadeEvent purchaseMade;
    OwnedProduct noAds{ProductId::money_noads};
    OwnedProduct skinNoAds{ProductId::skin_noads};
    OwnedProduct gems{ProductId::gems_small};
};

TEST_F(IapAdsControllerTest, InterstitialsAreSwitchedOffAtStartOnlyWhenAListedProductIsOwned) {
    struct Case {
        const char* name;
        bool noAdsOwned;
        bool skinNoAdsOwned;
        bool gemsOwned;
        bool interEnabled;
        const char* logged;
    };
    const Case cases[] = {
        {"nothing owned", false, false, false, true, "DisableAds is inactive"},
        {"an unlisted product owned", false, false, true, true, "DisableAds is inactive"},
        {"the second listed product owned", false, true, false, false, "DisableAds is active"},
        {"both owned", true, true, false, false, "DisableAds is active"},
    };
    for (const Case& c : cases) {
        // The third case leaves interstitials off and the fourth expects them on before
        // initialisation, so every pass needs a newly built context.
        BuildContext();
        noAds.owned = c.noAdsOwned;
        skinNoAds.owned = c.skinNoAdsOwned;
        gems.owned = c.gemsOwned;
        DisableAdsController controller;
        controller.iapItemWithDisableAds = {&noAds, &skinNoAds};
        controller.purchaseMadeEvent = &purchaseMade;
        controller.Construct();
        EXPECT_TRUE(Ads().IsInterEnabled()) << c.name << ": nothing before the toolkit has initialised";
        // Capture begins after Construct, so the message looked for has to come from the
        // initialisation.
        testsupport::LogCapture log(engine::LogLevel::Info);
        Initialize();
        EXPECT_EQ(Ads().IsInterEnabled(), c.interEnabled) << c.name;
        EXPECT_EQ(controller.IsDisableAdsActive(), !c.interEnabled) << c.name;
        EXPECT_TRUE(log.Has({"[DisableAdsController] ", c.logged})) << c.name;
        EXPECT_TRUE(Ads().IsRewardedEnabled()) << c.name << ": rewarded ads stay on";
        // The purchase event belongs to the fixture and is shared by the passes, so this
        // controller's subscription is taken off before the next one is constructed.
        controller.Dispose();
    }
}

TEST_F(IapAdsControllerTest, BuyingAListedProductSwitchesInterstitialsOffOnceUntilDisposed) {
    DisableAdsController controller;
    controller.iapItemWithDisableAds = {&noAds, &skinNoAds};
    controller.purchaseMadeEvent = &purchaseMade;
    controller.Construct();
    Initialize();
    ASSERT_TRUE(Ads().IsInterEnabled());

    Buy(gems);
    // A purchase event may carry no item; the controller must ignore it just like an unlisted
    // product.
    purchaseMade.Raise(PurchaseMadeEventData{nullptr});
    EXPECT_TRUE(Ads().IsInterEnabled()) << "other products leave the ads alone";
    testsupport::LogCapture log(engine::LogLevel::Info);
    Buy(skinNoAds);
    EXPECT_FALSE(Ads().IsInterEnabled());
    EXPECT_TRUE(controller.IsDisableAdsActive());
    EXPECT_TRUE(log.Has({"[DisableAdsController] DisableAds is active after purchase"}));

    Ads().ChangeAdAvailability(AdTypes::Interstitial, true); // a marker: a second purchase must not touch it
    Buy(noAds);
    EXPECT_TRUE(Ads().IsInterEnabled()) << "a second ad-removing product changes nothing further";
    // The searched text is also the beginning of "DisableAds is active after purchase", so a count
    // of 1 shows that the second purchase logged neither form.
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) { return line.find("DisableAds is active") != std::string::npos; }), 1);

    controller.Dispose();
    // Two subscriptions have to go: the one on the purchase event and the one on the toolkit's
    // initialisation.
    EXPECT_EQ(purchaseMade.SubscriberCount(), 0u);
    EXPECT_FALSE(Toolkit().Initialized.HasHandlers());
}

TEST_F(IapAdsControllerTest, AnOwnedLessAdsProductReplacesTheStartUpLimiterWithTheLongerCooldown) {
    struct Case {
        const char* name;
        bool owned;
        bool replaced;
    };
    for (const Case& c : {Case{"not owned", false, false}, Case{"owned", true, true}}) {
        BuildContext();
        // Kept only to compare addresses. It is never dereferenced, since the limiter may have
        // been replaced by then.
        AdsLimiter* startUp = Ads().Limiter();
        skinNoAds.owned = c.owned;
        LessAdsController controller;
        controller.iapItemWithLessAds = {&skinNoAds};
        controller.purchaseMadeEvent = &purchaseMade;
        controller.Construct();
        testsupport::LogCapture log(engine::LogLevel::Info);
        Initialize();
        EXPECT_EQ(Ads().Limiter() != startUp, c.replaced) << c.name;
        EXPECT_EQ(dynamic_cast<AdsLimiterUnderSubscription*>(Ads().Limiter()) != nullptr, c.replaced) << c.name;
        // The toolkit and the ads manager both expose the limiter, so a replacement has to reach
        // both or they would disagree.
        EXPECT_EQ(Toolkit().AdsLimiter(), Ads().Limiter()) << c.name << ": the toolkit keeps the limiter in force";
        EXPECT_EQ(controller.IsLessAdsActive(), c.replaced) << c.name;
        EXPECT_TRUE(log.Has({"[LessAdsController] LessAds is ", c.replaced ? "active" : "inactive"})) << c.name;
        controller.Dispose();
    }
}

// A purchase during the run installs a different limiter type from the one used when the product
// is already owned at start, and this one refuses interstitials outright.
TEST_F(IapAdsControllerTest, BuyingALessAdsProductStopsInterstitialsForTheRunOnce) {
    LessAdsController controller;
    controller.iapItemWithLessAds = {&skinNoAds};
    controller.purchaseMadeEvent = &purchaseMade;
    controller.Construct();
    Initialize();
    AdsLimiter* startUp = Ads().Limiter();

    Buy(gems);
    EXPECT_EQ(Ads().Limiter(), startUp);
    testsupport::LogCapture log(engine::LogLevel::Info);
    Buy(skinNoAds);
    AdsLimiter* bought = Ads().Limiter();
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(dynamic_cast<AdsLimiterUnderSubscriptionInBoughtSession*>(bought), nullptr);
    EXPECT_FALSE(bought->CanShowInter());
    EXPECT_TRUE(log.Has({"[LessAdsController] LessAds is active after purchase"}));
    // Checks the effect from the outside as well: the request is made through the ads manager, and
    // no interstitial may be recorded.
    Ads().ShowInterstitialAd("level_complete");
    EXPECT_TRUE(ads->interstitials.empty());

    Buy(skinNoAds);
    EXPECT_EQ(Ads().Limiter(), bought) << "bought again: the limiter stays";
    controller.Dispose();
    // After disposal the limiter stays as bought: disposing does not bring the start-up limiter
    // back.
    Buy(skinNoAds);
    EXPECT_EQ(Ads().Limiter(), bought);
}

} // namespace
} // namespace game::testing
