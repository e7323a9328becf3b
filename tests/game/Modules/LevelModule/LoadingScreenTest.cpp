/*
 * Drives the real loading screen prefab frame by frame and checks its fade, its images and its
 * callbacks. The fade is read from a material value that is 0 when the screen is open and 0.5 when
 * it is closed. Showing closes the screen, calls back and then brings the state machine into the
 * loading state; leaving that state opens the screen again. A journal shared by the callbacks and
 * the state's enter signal records their order.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/LevelModule/LoadingScreen.h"
#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenImage.h"

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

class LoadingScreenTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The loading state comes from the asset registry, while the menu is a plain local state
        // that only gives the machine somewhere else to go.
        loadingState = engine::AssetRegistry::Load<AssetState>("States/LoadingState");
        ASSERT_NE(loadingState, nullptr);
        holder.Transitions = {{loadingState}, {&menu}};
        runner = engine::GameObject::Create("Runner")->AddComponent<RoutineRunner>();
        machine = std::make_unique<StateMachine>(&holder, runner, "Test");
        screen = container.InstantiatePrefab("Infrastructure/LoadingScreen")->GetComponent<LoadingScreen>();
        ASSERT_NE(screen, nullptr);
        loadingState->OnEnter.Subscribe([this] { journal.push_back("loading state"); });
    }

    void TearDown() override {
        // The machine was built on the runner, a component of the engine's scene, so it is shut
        // down while the engine still stands.
        machine->DeInitialize();
        EngineFixture::TearDown();
    }

    float Scale() const { return screen->FadeImage->material()->GetFloat(LoadingScreen::SCALE_PROPERTY); }

    engine::DiContainer container;
    AssetState* loadingState = nullptr;
    AssetState menu;
    StateTransitionHolder holder;
    RoutineRunner* runner = nullptr;
    std::unique_ptr<StateMachine> machine;
    LoadingScreen* screen = nullptr;
    std::vector<std::string> journal;
};

TEST_F(LoadingScreenTest, StartsHiddenAndOpen) {
    Step();
    EXPECT_FALSE(screen->BackgroundImage->enabled());
    EXPECT_FALSE(screen->FadeImage->enabled());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(LoadingScreenTest, ShowClosesOverTheDurationThenCallsBackBeforeEnteringTheLoadingState) {
    Step();
    screen->ShowLoading([this] { journal.push_back("shown"); });
    EXPECT_TRUE(screen->BackgroundImage->enabled());
    EXPECT_TRUE(screen->FadeImage->enabled());

    std::vector<float> values;
    int framesAtTarget = 0;
    // Ends at the first journal entry; the cap of 400 frames turns a callback that never comes
    // into a failed test instead of an endless loop.
    while (journal.empty() && values.size() < 400) {
        Step();
        values.push_back(Scale());
        if (Scale() == 0.5f) ++framesAtTarget;
    }
    // The scale may rest between frames but must not fall while the screen closes.
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_LE(values[i - 1], values[i]);
    // Two seconds of 0.016 s frames, then two more frame ends before the callback.
    EXPECT_NEAR(static_cast<double>(values.size()), 2.0 / FRAME + 2.0, 2.0);
    // The frame that reached 0.5, then the two frame ends before the callback.
    EXPECT_EQ(framesAtTarget, 3);
    // No frame is stepped after the loop, so both entries were written in the same frame, the
    // callback first.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "loading state"}));
    EXPECT_EQ(machine->currentState(), loadingState);
}

TEST_F(LoadingScreenTest, ADurationOfZeroOrLessEndsTheFadeAtOnce) {
    for (float duration : {0.0f, -1.0f}) {
        journal.clear();
        screen->FadeDuration = duration;
        screen->ShowLoading([this] { journal.push_back("shown"); });
        // Checked before any frame is stepped: the closed value is set inside the ShowLoading call
        // itself. Only the callback needs the frames that follow.
        EXPECT_FLOAT_EQ(Scale(), 0.5f) << duration;
        Step(2);
        EXPECT_EQ(journal.front(), "shown") << duration;
        // Opens the screen again, so the second duration also starts from an open screen and
        // cannot pass on the first one's result.
        screen->HideLoading(nullptr);
        Step(2);
    }
}

TEST_F(LoadingScreenTest, LeavingTheLoadingStateOpensTheScreenAndSwitchesItsImagesOff) {
    screen->FadeDuration = 0.1f;
    screen->ShowLoading(nullptr);
    ASSERT_TRUE(StepUntil([this] { return machine->currentState() == loadingState; }));
    // HideLoading is not called here; the change of state alone has to start the opening.
    machine->EnterState(&menu);
    ASSERT_TRUE(StepUntil([this] { return !screen->BackgroundImage->enabled(); }, 60));
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(screen->FadeImage->enabled());
}

// PLAY pressed while the screen still opens: the show closes the screen, and the stopped hides
// (one from the lobby's arrival, one from leaving the loading state) never switch the images off
// or call back.
TEST_F(LoadingScreenTest, AShowStopsEveryHideStillRunning) {
    // One second is about 63 frames, so after the 30 frames stepped below both hides are only
    // about half done when the show arrives.
    screen->FadeDuration = 1.0f;
    int hidden = 0;
    screen->HideLoading([&hidden] { ++hidden; });
    screen->HideLoading([&hidden] { ++hidden; });
    Step(30);
    bool shown = false;
    screen->ShowLoading([&shown] { shown = true; });
    for (int i = 0; i < 200 && !shown; ++i) {
        Step();
        // Checked on every frame, since a hide that survived could switch an image off in the
        // middle of the closing and the end state alone might not tell.
        ASSERT_TRUE(screen->BackgroundImage->enabled()) << "frame " << i;
        ASSERT_TRUE(screen->FadeImage->enabled()) << "frame " << i;
    }
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    // 100 frames are 1.6 s, longer than the hides had left, so one that was not stopped would have
    // finished and counted by now.
    Step(100);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(screen->BackgroundImage->enabled());
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

} // namespace
