/*
 * Runs the rating prompt from its prefab on stepped frames and checks how its animations and
 * clicks interact. `Open` shows the prompt with two callbacks that fill `submitted` and `closed`,
 * and `FillSteps` turns the star animation into a list of counts that can be compared. Clicks are
 * raised directly on the buttons, so they can be placed at a chosen frame of an animation. Stars
 * are picked by an index from 0, while the submitted rating counts from 1.
 */
#include "game/WexoToolKit/ToolkitTestFixture.h"

#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsViewTemplate.h"
#include "game/WexoToolKit/UIElements/RateUs/StarView.h"
#include "game/support/RateUsScaleAnimationTestAccess.h"
#include "game/support/RateUsViewTestAccess.h"
#include "game/support/StarViewTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"

namespace game::testing {
namespace {

class RateUsViewTest : public ToolkitTest {
protected:
    // Uses EXPECT because the fatal ASSERT macros need a function that returns void. On failure it
    // returns null, so callers assert on the result before using it.
    RateUsView* Open() {
        engine::GameObject* made = engine::Prefab::Instantiate(RateUsViewTemplate::PREFAB_NAME);
        EXPECT_NE(made, nullptr);
        RateUsView* view = made ? made->GetComponent<RateUsView>() : nullptr;
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        EXPECT_FALSE(made->activeSelf()) << "the template is made inactive";
        view->Show([this](int stars) { submitted.push_back(stars); }, [this] { ++closed; });
        return view;
    }

    static int FilledCount(const RateUsView* view) {
        int filled = 0;
        for (const auto& star : RateUsViewTestAccess::StarViews(*view)) filled += star->IsFilled() ? 1 : 0;
        return filled;
    }

    // Steps until the stars settle, noting each new count of filled stars on the way.
    static std::vector<int> FillSteps(RateUsView* view, int maxFrames = 300) {
        // Begins with the count before the first step and adds an entry only on a change. Five
        // stars filling in turn give 0, 1, 2, 3, 4, 5; two changing in the same frame would show
        // as a gap. If nothing is animating, the list has one entry.
        std::vector<int> counts{FilledCount(view)};
        for (int i = 0; i < maxFrames && !view->FillFinished(); ++i) {
            engine::Engine::Step(FRAME);
            if (FilledCount(view) != counts.back()) counts.push_back(FilledCount(view));
        }
        return counts;
    }

    // Relies on the animation and its button being on the same object.
    static void Click(const engine::Ref<RateUsScaleAnimation>& animation) { animation->gameObject()->GetComponent<engine::Button>()->Clicked.Invoke(); }
    // A click on the button of the star at `index` (from 0).
    static void ClickStar(const RateUsView* view, std::size_t index) {
        StarViewTestAccess::Button(*RateUsViewTestAccess::StarViews(*view)[index].Get())->Clicked.Invoke();
    }

    std::vector<int> submitted;
    int closed = 0;
};

TEST_F(RateUsViewTest, StarsFillOneAfterAnotherAndEmptyBackDownToTheNewChoice) {
    RateUsView* view = Open();
    ASSERT_NE(view, nullptr);
    const engine::Ref<RateUsView> alive(view);
    ASSERT_EQ(RateUsViewTestAccess::StarViews(*view).size(), 5u);
    EXPECT_FALSE(view->OkButton()->interactable()) << "OK waits for the first star";
    EXPECT_EQ(FilledCount(view), 0);

    ClickStar(view, 4);
    EXPECT_TRUE(view->OkButton()->interactable());
    EXPECT_EQ(FillSteps(view), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(view->CurrentStarIndex(), 4);

    ClickStar(view, 1);
    EXPECT_EQ(FillSteps(view), (std::vector<int>{5, 4, 3, 2})) << "stars 5, 4 and 3 empty in turn";
    EXPECT_EQ(view->CurrentStarIndex(), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RateUsViewTestAccess::StarViews(*view)[static_cast<std::size_t>(i)]->IsFilled(), i < 2) << "star " << i + 1;

    Click(RateUsViewTestAccess::OkButtonAnimation(*view));
    EXPECT_TRUE(submitted.empty()) << "the press animation plays first";
    // 90 frames are 1.44 s, enough for the press animation and then the closing one. Index 1 was
    // chosen, so the rating sent is 2.
    Step(90);
    EXPECT_EQ(submitted, std::vector<int>{2});
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(alive.IsAlive()) << "the closed prompt is gone";
}

TEST_F(RateUsViewTest, AClickWhileStarsAnimateOnlyEnablesOkAndTheCloseButtonSubmitsNothing) {
    RateUsView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickStar(view, 2);
    // Two frames are 0.032 s, so the next click arrives while the stars are still filling. The
    // choice stays at index 2, and three stars end up filled.
    Step(2);
    ClickStar(view, 0);
    FillSteps(view);
    EXPECT_EQ(view->CurrentStarIndex(), 2) << "the second click came while the first filled";
    EXPECT_EQ(FilledCount(view), 3);

    Click(RateUsViewTestAccess::CloseButtonAnimation(*view));
    Step(90);
    EXPECT_TRUE(submitted.empty());
    EXPECT_EQ(closed, 1);
}

TEST_F(RateUsViewTest, TheFirstStarAloneSubmitsOneAndThePromptRunsWhileTheGameIsPaused) {
    // With the scale at 0, scaled time stands still, so the prompt can finish only if its
    // animations run on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    RateUsView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickStar(view, 0);
    EXPECT_EQ(FillSteps(view), (std::vector<int>{0, 1}));
    Click(RateUsViewTestAccess::OkButtonAnimation(*view));
    Step(90);
    EXPECT_EQ(submitted, std::vector<int>{1});
    EXPECT_EQ(closed, 1);
    // The scale is global and the fixture's TearDown does not restore it, so later tests would
    // otherwise run paused.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(RateUsViewTest, APressDuringThePressAnimationIsIgnored) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* animation = object->AddComponent<RateUsScaleAnimation>();
    // Two loops make one trip out and one back, which is why the scale must end at 1 again.
    RateUsScaleAnimationTestAccess::SetLoops(*animation, 2);
    int completed = 0;
    animation->AnimationComplete.Subscribe([&completed] { ++completed; });
    animation->Play();
    Step(5);
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_GT(object->transform()->localScale().x, 1.0f);
    // Comes 0.08 s into the animation. Had it been queued or counted as a run of its own,
    // `completed` could reach 2; it stays at 1.
    animation->Play();
    Step(40);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(object->transform()->localScale().x, 1.0f, 1e-4f) << "out and back";
    animation->Play();
    Step(40);
    EXPECT_EQ(completed, 2) << "a press after the animation plays again";
}

// OK pressed again while the panel scales out (its own press animation done) sends the rating
// once and closes once.
TEST_F(RateUsViewTest, ASecondOkDuringTheClosingAnimationSubmitsNothingMore) {
    RateUsView* view = Open();
    ASSERT_NE(view, nullptr);
    ClickStar(view, 4);
    FillSteps(view);
    Click(RateUsViewTestAccess::OkButtonAnimation(*view));
    // Stops at the first frame in which the rating has arrived, when the prompt is still closing,
    // so the next press falls inside that closing animation.
    ASSERT_TRUE(StepUntil([this] { return !submitted.empty(); }, 60));
    Click(RateUsViewTestAccess::OkButtonAnimation(*view));
    Step(90);
    EXPECT_EQ(submitted, std::vector<int>{5});
    EXPECT_EQ(closed, 1);
}

} // namespace
} // namespace game::testing
