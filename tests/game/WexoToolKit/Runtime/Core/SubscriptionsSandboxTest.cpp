/*
 * Runs the whole toolkit start-up on the sandbox store and checks what a player meets on a first
 * launch and on a launch with the subscription already owned. Listeners and receipts have to be in
 * place before the start, because offers and announcements happen during it. The first launch then
 * goes from the offer through a real button click to the purchase, the closed offer and the ads
 * switched off.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/UniversalSubscription.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "sdk/StoreSandbox.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// The started toolkit on the sandbox store with the shipped subscription catalogue.
class SubscriptionsSandboxTest : public ToolkitTest {
protected:
    static constexpr const char* MAIN_SKU = "com.wexogames.coilfray_subscription_main";

    // Returns nothing because gtest's ASSERT macros need a void function. The listener is attached
    // before the toolkit starts, so no purchase event is missed.
    void Start() {
        EventsObserver::Instance().SubscribeToEvent("PurchaseStarted", [this](EventPayload* payload) {
            started.push_back(payload::GetText(payload, "purchase_id") + " " + payload::GetText(payload, "purchase_type"));
        });
        Toolkit().Initilize([this] { ++gameActions; }).Forget();
        ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 120));
    }

    SubscriptionsManager& Subs() { return *Toolkit().subscriptionManager(); }
    // Gives null both when another kind of offer implementation is in use and when no view is
    // open, so null can be read as no offer on screen.
    UniversalSubscriptionView* OfferOnScreen() {
        auto* offers = dynamic_cast<UniversalSubscription*>(Subs().Implementation());
        return offers ? dynamic_cast<UniversalSubscriptionView*>(offers->View()) : nullptr;
    }

    int gameActions = 0;
    std::vector<std::string> started;
};

TEST_F(SubscriptionsSandboxTest, TheStartUpOfferSellsTheCatalogueProductAndTurnsAdsOff) {
    Start();
    UniversalSubscriptionView* view = OfferOnScreen();
    ASSERT_NE(view, nullptr) << "the first launch shows the start-up offer";
    // The toolkit already counts as initialized here, yet its callback is held until the start-up
    // offer has closed.
    EXPECT_EQ(gameActions, 0) << "the game's action waits for the offer";
    EXPECT_TRUE(Subs().IsAvailableToPurchase("subscription_main"));
    ASSERT_TRUE(StepUntil([&] { return Subs().ClosableBanner() != nullptr; }, 200)) << "the banner overlay comes once the remote values are in";

    UniversalSubscriptionViewTestAccess::Subscribe(*view).Get()->Clicked.Invoke();
    // The purchase event is expected within the click itself; the store's answer takes further
    // steps.
    EXPECT_EQ(started, std::vector<std::string>{std::string(MAIN_SKU) + " Subscription"});
    ASSERT_TRUE(StepUntil([&] { return gameActions == 1; }, 200)) << "the bought offer closes";
    EXPECT_TRUE(Subs().IsSubscriptionActive("subscription_main"));
    EXPECT_FALSE(Toolkit().adManager()->IsInterEnabled());
    EXPECT_FALSE(Toolkit().adManager()->IsBannerEnabled());
    ASSERT_NE(Subs().CurrentSubData(), nullptr);
    // The context outlives the closed offer and still tells where the purchase came from.
    EXPECT_EQ(Subs().CurrentSubData()->Placement, "app_startup");
    EXPECT_EQ(Subs().CurrentSubData()->ViewName, "main");
}

TEST_F(SubscriptionsSandboxTest, ANewRunFindsTheSubscriptionActiveAndShowsNoOffer) {
    // The receipt has to exist before the start, since ownership is looked up while the toolkit
    // starts.
    sdk::StoreSandbox::GrantReceipt(MAIN_SKU);
    std::vector<std::string> updated;
    EventsObserver::Instance().SubscribeToEvent("SubscriptionUpdated", [&](EventPayload* payload) { updated.push_back(payload::GetText(payload, "purchase_id")); });
    Start();
    EXPECT_EQ(OfferOnScreen(), nullptr);
    // With no offer to wait for, the callback has already run by the time the toolkit is
    // initialized.
    EXPECT_EQ(gameActions, 1);
    EXPECT_EQ(updated, std::vector<std::string>{"subscription_main"});
    EXPECT_FALSE(Toolkit().adManager()->IsInterEnabled());
    EXPECT_TRUE(Subs().IsReady());
}

} // namespace
} // namespace game::testing
