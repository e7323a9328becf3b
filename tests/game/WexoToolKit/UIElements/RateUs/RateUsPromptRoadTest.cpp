/*
 * Follows the rating prompt through the running game: the level events on the bus bring it up,
 * clicks choose the stars and confirm, and a request for the native rating dialog comes out on the
 * same bus. The game must have reached the main menu, with the start-up offer closed, before the
 * events are raised.
 */
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/UIElements/RateUs/StarView.h"
#include "game/support/RateUsManagerTestAccess.h"
#include "game/support/RateUsViewTestAccess.h"

#include "engine/ui/Button.h"

using namespace game;

namespace {

class RateUsPromptRoadTest : public screenstest::ScreensFixture {};

TEST_F(RateUsPromptRoadTest, AfterTheFirstLevelThePlayerRatesFiveStarsWithTheMouse) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 600));
    CloseStartUpOffer();
    int nativeRequests = 0;
    EventsObserver& bus = EventsObserver::Instance();
    const auto token = bus.SubscribeToEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), [&](EventPayload*) { ++nativeRequests; });

    // A start followed by a fail is enough to end a level; no play is needed to bring up the
    // prompt.
    bus.RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Start), EventPayload{});
    bus.RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), EventPayload{});
    RateUsView* view = game::RateUsManagerTestAccess::LastView(*WexoToolKit::Instance().RateUsManager());
    ASSERT_NE(view, nullptr);
    // Tells later whether the prompt still exists, which `view` cannot do once it is destroyed.
    const engine::Ref<RateUsView> open(view);
    Step(40);
    ClickOn(view->OkButton());
    Step(40);
    EXPECT_TRUE(open.IsAlive()) << "OK does nothing before a star is chosen";

    // Indices start at 0, so 4 is the fifth star.
    ClickOn(RateUsViewTestAccess::StarViews(*view)[4].Get());
    EXPECT_TRUE(view->OkButton()->interactable());
    Step(120);
    EXPECT_EQ(view->CurrentStarIndex(), 4);
    ClickOn(view->OkButton());
    EXPECT_TRUE(StepUntil([&] { return !open.IsAlive(); }, 200));
    EXPECT_EQ(nativeRequests, 1);
    // The handler refers to the local counter, so it must leave the bus before that counter does.
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(RateUsEnum::RequestNativeShow), token);
}

} // namespace
