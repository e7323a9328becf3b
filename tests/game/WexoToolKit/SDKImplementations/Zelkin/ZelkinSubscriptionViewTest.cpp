/*
 * Opens the partner offer screen through the offers object, then waits, presses buttons and closes
 * it as a player would. Results are read from two places: outcomes, filled in order by the two
 * callbacks, and the object the event system has selected. Show steps one frame after opening, so
 * the screen has started before a case looks at it. The screen can end by its button, by Close or
 * by a successful purchase, and each of these must report "closed" once.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinViewsFixture.h"

#include "game/WexoToolKit/SDKImplementations/Zelkin/OmniShimSubscription.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSubscriptionView.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game::testing {
namespace {

class ZelkinSubscriptionViewTest : public ZelkinViewsTest {
protected:
    // Shows the partner offer screen through the partner offers and lets it start.
    ZelkinSubscriptionView* Show() {
        offer.ShowSubscription([this] { outcomes.push_back("closed"); }, [this] { outcomes.push_back("continue"); },
                               {ZelkinPrefabs::SUBSCRIPTION_VIEW});
        // Gives null when no view was made or it is of another type, so the cases assert on the
        // result before using it.
        auto* view = dynamic_cast<ZelkinSubscriptionView*>(offer.View());
        Step();
        return view;
    }
    static engine::GameObject* ObjectOf(const engine::Ref<engine::Button>& button) { return button.Get()->gameObject(); }

    OmniShimSubscription offer;
    std::vector<std::string> outcomes;
};

TEST_F(ZelkinSubscriptionViewTest, TheCloseButtonAppearsOnlyAfterTheRemoteDelay) {
    struct Case {
        std::optional<int> remoteDelay;
        float expectedDelay;
    };
    for (const Case& c : {Case{std::nullopt, 5.0f}, Case{2, 2.0f}}) {
        // Emptied for each row, so that the first one really runs without a remote value and gets
        // 5 seconds, while the second gets its own 2.
        remote.ints.clear();
        if (c.remoteDelay) remote.ints["sub_close_btn_delay_appear"] = *c.remoteDelay;
        ZelkinSubscriptionView* view = Show();
        ASSERT_NE(view, nullptr);
        engine::Button* close = view->closeButton.Get();
        EXPECT_FALSE(close->gameObject()->activeSelf());
        EXPECT_FALSE(close->interactable());
        close->Press(); // a hidden button cannot be pressed
        // For the 5 second row this steps 4.85 s, which is 97 frames of 0.05 s, and the 0.3 s
        // below takes it to 5.15 s. The button must appear between the two, and the margin absorbs
        // the frame already spent in Show.
        StepSeconds(c.expectedDelay - 0.15f);
        EXPECT_FALSE(close->gameObject()->activeSelf()) << c.expectedDelay;
        EXPECT_TRUE(outcomes.empty());
        StepSeconds(0.3f);
        EXPECT_TRUE(close->gameObject()->activeSelf()) << c.expectedDelay;
        EXPECT_TRUE(close->interactable());
        close->Press();
        EXPECT_EQ(outcomes, std::vector<std::string>{"closed"});
        outcomes.clear();
        // Lets the closed screen go before the next row opens another one on the same offer
        // object.
        Step();
    }
}

TEST_F(ZelkinSubscriptionViewTest, TheContinueButtonHoldsTheSelectionAndClosingHandsItBack) {
    engine::GameObject* lobbyButton = engine::GameObject::Create("LobbyButton");
    // Selected before the screen opens, so that there is something for it to remember and hand
    // back.
    events->SetSelectedGameObject(lobbyButton);
    ZelkinSubscriptionView* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(events->currentSelectedGameObject(), ObjectOf(view->buttonContinue));
    EXPECT_EQ(view->previousSelectedObject.Get(), lobbyButton) << "the selection from before the screen opened";

    // Takes the selection away first, so the next check can pass only if OnFailure sets it again.
    events->SetSelectedGameObject(nullptr);
    offer.OnFailure(std::nullopt);
    EXPECT_EQ(events->currentSelectedGameObject(), ObjectOf(view->buttonContinue)) << "a failed purchase gives the selection back";

    // Taken while the screen exists: after the frame below the raw view pointer is dead, but this
    // reference can still be asked whether its object is alive.
    engine::Ref<engine::GameObject> screen(view->gameObject());
    view->Close();
    // Both calls fall in the same frame, before the object is destroyed, and the second must not
    // report the close again.
    view->Close();
    EXPECT_EQ(events->currentSelectedGameObject(), lobbyButton);
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed"}) << "the offer ends once";
    Step();
    EXPECT_FALSE(screen.IsAlive());
}

TEST_F(ZelkinSubscriptionViewTest, ClosingWithNothingSelectedBeforeLeavesTheSelectionAlone) {
    ZelkinSubscriptionView* view = Show();
    ASSERT_NE(view, nullptr);
    engine::GameObject* proceed = ObjectOf(view->buttonContinue);
    view->Close();
    // With no earlier selection to return to, closing does not clear the selection; it stays on
    // the continue button.
    EXPECT_EQ(events->currentSelectedGameObject(), proceed);
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed"});
}

TEST_F(ZelkinSubscriptionViewTest, ContinueAsksToSubscribeAndASuccessfulPurchaseClosesTheScreen) {
    ZelkinSubscriptionView* view = Show();
    ASSERT_NE(view, nullptr);
    view->buttonContinue.Get()->Press();
    EXPECT_EQ(outcomes, std::vector<std::string>{"continue"});
    // The close is reported inside this call, with no frame stepped, and after the "continue" that
    // the button press gave.
    offer.OnSuccess(ProductData(MAIN_SKU, ProductType::Subscription));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"continue", "closed"}));
}

TEST_F(ZelkinSubscriptionViewTest, WithoutAnEventSystemTheScreenStillWorks) {
    // From the next frame events points to a destroyed object, so the rest of this case reads the
    // view's own reference instead.
    engine::GameObject::Destroy(events->gameObject());
    Step();
    ZelkinSubscriptionView* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->eventSystem.Get(), nullptr);
    // A failure normally selects the continue button again; here there is nothing to select it
    // with, and the call still has to return.
    offer.OnFailure(std::nullopt);
    view->Close();
    EXPECT_EQ(outcomes, std::vector<std::string>{"closed"});
}

} // namespace
} // namespace game::testing
