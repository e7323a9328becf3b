/*
 * Checks how the tutorial manager moves through stages, what it reports to analytics and what it
 * does to the pointer and highlight. A test builds a layer, raises startTutorial, lets frames of
 * 0.016 s pass with Step, and then raises an exit or waits for an animation to end an auto-next
 * stage. Reports follow a pattern: the start reports stage 0, an exit request raised while a
 * tutorial runs reports the stage running at that moment, and finishing adds "completed". Two
 * tests stop scaled time to show that the animations run on unscaled time.
 */
#include "TutorialFixture.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"

#include <nlohmann/json.hpp>

namespace tutorialtest {
namespace {

using Lines = std::vector<std::string>;

class TutorialManagerTest : public TutorialFixture {};

TEST_F(TutorialManagerTest, ThreeStagesEndedByTheKeywordReportEveryStepThenCompletion) {
    BuildLayer({MakeTutorial("intro", {MakeStage("a", {Action(&click)}), MakeStage("b", {Action(&click)}), MakeStage("c")})});
    startTutorial.Raise("intro");
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 0);
    EXPECT_FLOAT_EQ(pointer->Alpha(), 1.0f) << "a stage with pointer actions shows the pointer";
    for (int i = 0; i < 3; ++i) {
        Step(3);
        exitStage.Raise(game::Stage::ExitStageKeyword);
    }
    // Stage 0 appears twice because the start reports it and the first exit reports it again
    // before moving on; the next two exits report 1 and 2, and the last one also completes the
    // tutorial.
    EXPECT_EQ(reports, (Lines{"step intro 0", "step intro 0", "step intro 1", "step intro 2", "completed"}));
    EXPECT_EQ(endedIds, (Lines{"intro"}));
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0.0f);
    // Ending the tutorial also puts the pointer back at its anchor, not just out of sight.
    EXPECT_EQ(pointer->RectTransform()->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    exitStage.Raise(game::Stage::ExitStageKeyword);
    EXPECT_EQ(reports.size(), 5u) << "with no tutorial running an exit request reports nothing";
}

TEST_F(TutorialManagerTest, AnExitRequestForAnotherStageEndsNothingYetStillReportsTheRunningStage) {
    BuildLayer({MakeTutorial("intro", {MakeStage("first", {Action(&click)}), MakeStage("second")})});
    startTutorial.Raise("intro");
    exitStage.Raise("second");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 0) << "the running stage is 'first'";
    EXPECT_TRUE(manager->CurrentTutorial()->CurrentStage()->IsRunning());
    exitStage.Raise("first");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1) << "its own id ends it";
    // One line from the start and one from each of the two exit requests; the request that ended
    // nothing counts as well, and moving to stage 1 adds no line of its own.
    EXPECT_EQ(reports, (Lines{"step intro 0", "step intro 0", "step intro 0"}));
}

TEST_F(TutorialManagerTest, TheHighlightShowsOnlyForAStageThatAsksAndHasAPointer) {
    struct Case {
        const char* name;
        bool withPointer;
        bool highlightMask;
        bool highlightShown;
        float pointerAlpha;
    };
    const Case cases[] = {
        {"pointer and highlight", true, true, true, 1.0f},
        {"pointer only", true, false, false, 1.0f},
        {"highlight without a pointer", false, true, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<game::PointerStageAction> actions;
        if (c.withPointer) actions.push_back(Action(&click));
        // The actions are passed by copy, and the stage is the tutorial's only one, so the exit
        // further down ends both.
        game::TutorialManager* built = BuildLayer({MakeTutorial("t", {MakeStage("s", actions, false, c.highlightMask)})});
        Step();
        EXPECT_FALSE(highlight->IsActive()) << "the manager switches the highlight off when it wakes";
        startTutorial.Raise("t");
        EXPECT_EQ(highlight->IsActive(), c.highlightShown);
        EXPECT_FLOAT_EQ(pointer->Alpha(), c.pointerAlpha);
        exitStage.Raise("s");
        EXPECT_FALSE(highlight->IsActive()) << "the stage's end switches it off";
        // The events belong to the fixture and are shared by all the cases, so a layer left alive
        // would answer the next case's start as well. The whole layer goes, from its root down,
        // and a frame passes before the next one is built.
        engine::GameObject::Destroy(built->gameObject()->transform()->root()->gameObject());
        Step();
    }
}

TEST_F(TutorialManagerTest, StartsThatCannotRunAreLoggedAndLeaveTheRunningTutorialAlone) {
    BuildLayer({MakeTutorial("first", {MakeStage("a", {Action(&click)})}), MakeTutorial("second", {MakeStage("b")})});
    manager->PlayTutorial("missing");
    // The log text is compared letter for letter, so rewording the manager's message means
    // changing it here too.
    EXPECT_TRUE(Warned("Cant find tutorial with id missing"));
    EXPECT_FALSE(manager->IsPlaying());
    startTutorial.Raise("first");
    startTutorial.Raise("second");
    EXPECT_TRUE(Warned("Your trying pla tutorial with id: second while another tutorial with id: first is active"));
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->Id, "first");
    // Neither refused start leaves a report; the one line comes from the start of "first".
    EXPECT_EQ(reports, (Lines{"step first 0"}));
}

TEST_F(TutorialManagerTest, AnAutoNextStageEndsWithItsAnimationInRealTimeAndIsNotReported) {
    // The wait is set by deserializing JSON, the way an asset would supply it, and before the
    // start so that the stage runs with 0.5 s.
    shortDelay.Deserialize(engine::AssetReader(nlohmann::json{{"_delayTime", 0.5f}}, "Delay.json"));
    // The second stage keeps the tutorial running after the wait, so the stage index can still be
    // read.
    BuildLayer({MakeTutorial("auto", {MakeStage("wait", {Action(&shortDelay)}, true), MakeStage("tap", {Action(&click)})})});
    engine::Time::SetTimeScale(0.0f);
    startTutorial.Raise("auto");
    Step(20);
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 0) << "0.32 s of the 0.5 s wait have passed";
    // 35 frames in all make 0.56 s, just past the 0.5 s wait.
    Step(15);
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1) << "the wait ran on unscaled time while the game was paused";
    // The single line comes from the start. An auto-next end involves no exit request, so stage 0
    // is not reported a second time.
    EXPECT_EQ(reports, (Lines{"step auto 0"}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TutorialManagerTest, AForcedEndEndsTheTutorialAndItsRunningStageOnce) {
    BuildLayer({MakeTutorial("forced", {MakeStage("a", {Action(&click)}, false, true), MakeStage("b", {Action(&click)})})});
    startTutorial.Raise("forced");
    // Kept from before the end, because there is no current tutorial to ask once the forced exit
    // has run.
    const game::Stage* first = manager->CurrentTutorial()->CurrentStage();
    ASSERT_TRUE(highlight->IsActive());
    forceExit.Raise();
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(first->IsRunning()) << "the running stage ends with it";
    EXPECT_FALSE(highlight->IsActive());
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0.0f);
    EXPECT_EQ(endedIds, (Lines{"forced"}));
    // A forced end still counts as completed, but without an exit request there is no second line
    // for stage 0.
    EXPECT_EQ(reports, (Lines{"step forced 0", "completed"}));
    forceExit.Raise();
    EXPECT_EQ(endedIds.size(), 1u) << "nothing runs any more";

    // The stage no longer listens: its exit neither moves the tutorial on nor ends it again, and
    // its sequence no longer shows the pointer.
    exitStage.Raise("a");
    exitStage.Raise("b");
    Step(30);
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0.0f);
    EXPECT_FALSE(manager->Tutorials[0].Stages[1].IsRunning());
    EXPECT_EQ(endedIds, (Lines{"forced"}));
    EXPECT_EQ(reports, (Lines{"step forced 0", "completed"}));

    // Played again, it starts from its first stage and one exit moves it one stage on.
    startTutorial.Raise("forced");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 0);
    // A subscription left over from the first run would answer this exit too and could push the
    // tutorial past stage 1.
    exitStage.Raise("a");
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1);
    EXPECT_TRUE(manager->CurrentTutorial()->CurrentStage()->IsRunning());
}

// A tutorial the player walks away from ends like a forced one (its stage, highlight and pointer
// go) but analytics hears it as abandoned, never as completed; played again and finished, it is
// completed.
TEST_F(TutorialManagerTest, AnAbandonedTutorialEndsAtOnceAndIsReportedAbandonedNotCompleted) {
    BuildLayer({MakeTutorial("left", {MakeStage("a", {Action(&click)}, false, true)})});
    startTutorial.Raise("left");
    const game::Stage* stage = manager->CurrentTutorial()->CurrentStage();
    manager->AbandonTutorial();
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(stage->IsRunning());
    EXPECT_FALSE(highlight->IsActive());
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0.0f);
    EXPECT_EQ(endedIds, (Lines{"left"}));
    // Abandonment goes through the step tracker, with the word "abandoned" where the stage number
    // would stand.
    EXPECT_EQ(reports, (Lines{"step left 0", "step left abandoned"}));
    manager->AbandonTutorial();
    EXPECT_EQ(reports.size(), 2u) << "nothing runs any more";

    startTutorial.Raise("left");
    exitStage.Raise(game::Stage::ExitStageKeyword);
    EXPECT_EQ(reports, (Lines{"step left 0", "step left abandoned", "step left 0", "step left 0", "completed"}));
}

TEST_F(TutorialManagerTest, TheClickSwapsTheSpritesOnUnscaledTimeAndTheLoopRepeatsIt) {
    // Set before the start. The hold begins at 0.1 s, so 0.3 s of holding puts the release at 0.4
    // s.
    click.HoldDuration = 0.3f;
    BuildLayer({MakeTutorial("press", {MakeStage("tap", {Action(&click)})})});
    engine::Time::SetTimeScale(0.0f);
    startTutorial.Raise("press");
    // Reads the pointer's image afresh at each call, so every sample sees the sprite of that
    // moment.
    auto sprite = [this] { return game::PointerTestAccess::Image(*pointer)->sprite(); };
    struct Sample {
        int frames;
        bool hold;
    };
    // Frames of 0.016 s: hold from 0.1 s, release from 0.4 s, then rest until 1.4 s and again.
    const Sample samples[] = {{4, false}, {4, true}, {16, true}, {4, false}, {60, false}, {8, true}};
    // The frame counts add up from sample to sample: 4, 8, 24, 28, 88 and 96 frames are 0.064,
    // 0.128, 0.384, 0.448, 1.408 and 1.536 s. The fifth falls just after the loop restarts at 1.4
    // s, before its hold at 1.5 s; the sixth falls inside that second hold.
    for (const Sample& s : samples) {
        Step(s.frames);
        EXPECT_EQ(sprite() == holdSprite, s.hold) << "after " << engine::Time::unscaledTime() << " s";
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TutorialManagerTest, ThePointerMovesOntoItsTargetAndTheHighlightFollowsIt) {
    engine::RectTransform* target = Element("Target", {200.0f, 150.0f});
    moveTo.Duration = 0.5f;
    // The second stage matters: if the move were the last one, the tutorial would end and send the
    // pointer back to its anchor before its position could be compared. A click leaves the pointer
    // where it is.
    BuildLayer({MakeTutorial("move", {MakeStage("go", {Action(&moveTo, target)}, true, true), MakeStage("press", {Action(&click)})})});
    Step();
    startTutorial.Raise("move");
    ASSERT_TRUE(highlight->IsActive());
    // 40 frames are 0.64 s, enough for the 0.5 s move and for the auto-next stage to end.
    Step(40);
    const auto corners = target->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre wherever the
    // element's pivot is.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(pointer->transform()->position().x, centre.x, 0.5f);
    EXPECT_NEAR(pointer->transform()->position().y, centre.y, 0.5f);
    EXPECT_FALSE(highlight->IsActive()) << "the stage ended with its move";
    EXPECT_EQ(manager->CurrentTutorial()->StageIndex(), 1);

    // Followed frame by frame while switched on.
    highlight->SetActive(true);
    pointer->RectTransform()->SetAnchoredPosition({-300.0f, 120.0f});
    Step();
    EXPECT_EQ(game::HighlightMaskControllerTestAccess::HighlightMask(*highlight)->position(), pointer->transform()->position());
}

TEST_F(TutorialManagerTest, AMoveWithoutATargetHidesThePointerAndOnlyWaits) {
    moveTo.Duration = 0.2f;
    BuildLayer({MakeTutorial("lost", {MakeStage("go", {Action(&moveTo)}, true)})});
    startTutorial.Raise("lost");
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0.0f);
    EXPECT_TRUE(Warned("[MoToAnimation] The pointer has no target"));
    // 15 frames are 0.24 s, just over the 0.2 s the move would have taken; without a target the
    // duration still has to run out.
    Step(15);
    EXPECT_FALSE(manager->IsPlaying()) << "the wait ends the stage and so the tutorial";
    EXPECT_EQ(endedIds, (Lines{"lost"}));
}

TEST_F(TutorialManagerTest, ADestroyedLayerLeavesNoStageListeningToTheEvents) {
    BuildLayer({MakeTutorial("gone", {MakeStage("a", {Action(&click)})})});
    startTutorial.Raise("gone");
    // Makes sure there was a subscription to lose; otherwise the zero counts below would prove
    // nothing.
    ASSERT_GT(exitStage.SubscriberCount(), 0u);
    engine::GameObject::Destroy(root->gameObject());
    Step();
    EXPECT_EQ(exitStage.SubscriberCount(), 0u);
    EXPECT_EQ(startTutorial.SubscriberCount(), 0u);
    // A listener that survived the layer would add another line to the reports here.
    exitStage.Raise(game::Stage::ExitStageKeyword);
    EXPECT_EQ(reports, (Lines{"step gone 0"}));
}

} // namespace
} // namespace tutorialtest
