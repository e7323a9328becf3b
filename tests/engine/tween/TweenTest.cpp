/*
 * Checks the life of a single tween, from delay and start through loops to completion, kill or
 * rewind, and then the shortcuts that write transforms and interface targets. Tests create a
 * tween, move the fake clock with Step, and compare the written value and the order of the
 * journal. The base fixture's float and write counter serve the generic tweens; a derived fixture
 * adds a scene object for those that move, or are tied to, an object. A tween reads its start
 * value at its first update after the delay, or when it is completed early, so changes made before
 * that count.
 */
#include "engine/tween/TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

#include <cmath>

using namespace engine;
using tweentest::TweenFixture;

namespace {

class TweenTest : public TweenFixture {
protected:
    // A linear float tween of `value` to `end`.
    std::shared_ptr<Tweener<float>> Linear(float end, float duration) {
        // Writes are counted because an unchanged value alone cannot show that a tween has
        // stopped: it might be writing the same number again.
        auto tween = Tweens::To([this] { return value; }, [this](const float& v) { value = v; ++writes; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    float value = 0.0f;
    int writes = 0;
};

TEST_F(TweenTest, RunsFromTheStartValueToTheEndThenCompletesAndDies) {
    auto tween = Linear(10.0f, 1.0f);
    tween->OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Creating a tween writes nothing; the start is read and the first value written by the update
    // inside Step.
    EXPECT_EQ(value, 0.0f); // nothing happens before the first update
    Step(0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
    Step(0.25f, 2);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_TRUE(tween->IsActive());
    Step(0.25f);
    EXPECT_EQ(value, 10.0f);
    // Being complete outlives being active: the finished tween has been killed, yet still answers
    // that it completed.
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_FALSE(tween->IsActive());
    // One more frame after the end shows that no callback fires a second time.
    Step(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "kill"}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
    auto tween = Linear(10.0f, 1.0f);
    tween->SetDelay(0.5f).OnStart(Note("start"));
    Step(0.25f);
    value = 4.0f; // changed during the delay: the tween starts from here
    Step(0.25f);
    // The delay ends exactly on this frame: the start callback has fired, but no tween time has
    // passed, so the value is still the 4 just read.
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    Step(0.5f);
    // Halfway from 4 to 10. Had the start been read at creation, this would be 5.
    EXPECT_NEAR(value, 7.0f, 1e-4f);
    // Elapsed time leaves the delay out: 1 s has run, of which 0.5 was waiting.
    EXPECT_EQ(tween->Elapsed(), 0.5f);
}

struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    float at;        // seconds played (1-second loops, 0 -> 1)
    float expected;  // value then
    int stepsDone;   // OnStepComplete calls by then
};

// Prints a failing case by its name instead of the bytes of the struct.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from TweenTest.
class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlayEachLoopAsItsTypeSays) {
    const LoopCase c = GetParam();
    auto tween = Linear(1.0f, 1.0f);
    int steps = 0;
    tween->SetLoops(c.loops, c.type).OnStepComplete([&steps] { ++steps; });
    // The times in the table are multiples of 0.125, which a float holds exactly, so the frames
    // add up without drift: 1.25 s is 10 frames, 7.5 s is 60.
    const int frames = static_cast<int>(std::lround(c.at / 0.125f));
    Step(0.125f, frames);
    EXPECT_NEAR(value, c.expected, 1e-4f) << c.name;
    EXPECT_EQ(steps, c.stepsDone) << c.name;
}

// At 1.25 s one loop is done and the next is a quarter in: restart gives 0.25, yoyo 1 - 0.25 =
// 0.75. Incremental adds each finished loop, so 2.5 s gives 2 + 0.5. Cases that run past their
// last loop check that the value holds: 3 for three incremental loops, 0 for two yoyo loops.
INSTANTIATE_TEST_SUITE_P(Loops, TweenLoops,
                         ::testing::Values(LoopCase{"restart", 3, LoopType::Restart, 1.25f, 0.25f, 1},
                                           LoopCase{"yoyo back", 3, LoopType::Yoyo, 1.25f, 0.75f, 1},
                                           LoopCase{"yoyo forward again", 3, LoopType::Yoyo, 2.25f, 0.25f, 2},
                                           LoopCase{"incremental", 3, LoopType::Incremental, 2.5f, 2.5f, 2},
                                           LoopCase{"incremental end", 3, LoopType::Incremental, 4.0f, 3.0f, 3},
                                           LoopCase{"yoyo end of even count", 2, LoopType::Yoyo, 3.0f, 0.0f, 2},
                                           LoopCase{"endless", -1, LoopType::Restart, 7.5f, 0.5f, 7}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in parameter names, so "yoyo back"
                             // becomes yoyo_back. The names have to stay unique after this change.
                             std::string name = info.param.name;
                             for (char& ch : name) if (ch == ' ') ch = '_';
                             return name;
                         });

TEST_F(TweenTest, EndlessLoopsNeverCompleteAndCompleteLeavesThemAlone) {
    auto tween = Linear(1.0f, 0.5f);
    tween->SetLoops(-1).OnComplete(Note("complete"));
    // Ten seconds, or about twenty loops of 0.5 s.
    Step(0.1f, 100);
    // An endless tween has no last value to jump to, so the call has no effect.
    tween->Complete();
    EXPECT_TRUE(tween->IsActive());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(std::isinf(tween->Duration()));
}

TEST_F(TweenTest, RelativeEndIsAddedToTheStart) {
    value = 5.0f;
    // The 3 is a distance, not an end: 5 + 3 = 8, with 6.5 at half time. Without SetRelative the
    // value would fall from 5 to 3.
    Linear(3.0f, 1.0f)->SetRelative();
    Step(0.5f);
    EXPECT_NEAR(value, 6.5f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(value, 8.0f);
}

TEST_F(TweenTest, IntTweenRoundsHalfToEven) {
    int count = 0;
    std::vector<int> seen;
    Tweens::To([&count] { return count; }, [&count, &seen](const int& v) { count = v; seen.push_back(v); }, 4, 1.0f)->SetEase(Ease::Linear);
    // Each step adds 0.5 to the unrounded value. Rounding halves upwards would record 1, 1, 2, 2,
    // 3, 3, 4, 4 instead.
    Step(0.125f, 8);
    // 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4}));
}

TEST_F(TweenTest, VectorAndColourTweensMoveEveryComponent) {
    Vector3 position{1, 2, 3};
    Color colour = Color::black();
    // x rises, y has equal start and end, and z falls through zero, so a mixed-up component would
    // show.
    Tweens::To([&] { return position; }, [&](const Vector3& v) { position = v; }, Vector3{3, 2, -1}, 1.0f)->SetEase(Ease::Linear);
    Tweens::To([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{1, 0.5f, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(position.y, 2.0f, 1e-4f);
    EXPECT_NEAR(position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.25f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CurveEaseReplacesTheStandardEase) {
    // Reaches the end at half time and holds it.
    Linear(10.0f, 1.0f)->SetEase(AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 2, 0}, {1, 1, 0, 0}}));
    // The first segment runs from 0 to 1 over half a second with slope 2 at both ends, a straight
    // line, so a quarter second gives 0.5 of the way, 5.
    Step(0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    // Between the last two keys the curve is flat at 1, so the value stays at the end while the
    // tween is still running.
    Step(0.25f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaledValue = 0.0f;
    Tweens::To([&] { return scaledValue; }, [&](const float& v) { scaledValue = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    // Passing true puts this tween on unscaled time; the other one stays on scaled time.
    Linear(1.0f, 1.0f)->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_EQ(scaledValue, 0.0f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    Time::SetTimeScale(2.0f);
    Step(0.25f);
    // Scaled time stood still for 0.5 s and then ran double: 0.25 * 2 = 0.5. The unscaled tween
    // has simply seen 0.5 + 0.25.
    EXPECT_NEAR(scaledValue, 0.5f, 1e-4f);
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueWhereItWas) {
    auto tween = Linear(10.0f, 1.0f);
    tween->OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.5f);
    tween->Kill();
    // A further frame after the kill: the value stays at 5 and "complete" does not fire.
    Step(0.5f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
    tween->Kill();
    tween->Play();
    tween->Restart();
    EXPECT_EQ(journal.size(), 1u); // a dead tween ignores every control
}

TEST_F(TweenTest, KillWithCompletionWritesTheEndAndCompletesBeforeTheKill) {
    auto tween = Linear(10.0f, 1.0f);
    tween->SetLoops(3).OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Step(0.5f);
    tween->Kill(true);
    EXPECT_EQ(value, 10.0f);
    // The kill came in the middle of the first loop, yet each of the three loops reports its end,
    // just as if they had been played out.
    EXPECT_EQ(journal, (std::vector<std::string>{"step", "step", "step", "complete", "kill"}));
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStillReadsTheStartValue) {
    value = 2.0f;
    auto tween = Linear(4.0f, 1.0f);
    tween->SetDelay(3.0f).SetRelative();
    // Completion skips the 3 s delay but still has to read the start, because the end is relative:
    // 2 + 4 = 6.
    tween->Complete();
    EXPECT_EQ(value, 6.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, PauseStopsTimeAndPlayResumesWithNotifications) {
    auto tween = Linear(1.0f, 1.0f);
    tween->OnPlay(Note("play")).OnPause(Note("pause"));
    Step(0.25f);
    tween->Pause();
    // A second pause changes nothing and must not notify again, hence the single "pause" in the
    // journal.
    tween->Pause();
    Step(0.25f, 4);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Step(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // "play" comes once for the first start and once for the resume.
    EXPECT_EQ(journal, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(TweenTest, RestartPlaysAgainFromTheStartWithItsDelay) {
    auto tween = Linear(1.0f, 1.0f);
    // Without this the finished tween would be killed, and a dead tween ignores Restart.
    tween->SetDelay(0.5f).SetAutoKill(false);
    Step(0.5f, 4); // delay, then the whole tween
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
    tween->Restart();
    // Restart writes the start value at once, without waiting for the next update or for the delay
    // to end.
    EXPECT_EQ(value, 0.0f);
    Step(0.25f, 2);
    EXPECT_EQ(value, 0.0f); // the delay again
    Step(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-4f);
}

TEST_F(TweenTest, RewindGoesBackToTheStartAndPauses) {
    auto tween = Linear(1.0f, 1.0f);
    tween->OnRewind(Note("rewind"));
    Step(0.5f);
    tween->Rewind();
    EXPECT_EQ(value, 0.0f);
    // The clock moves on but the rewound tween does not; it waits for Play.
    Step(0.5f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Play();
    Step(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"rewind"}));
}

TEST_F(TweenTest, GotoJumpsToATimeAndStaysPausedUnlessAsked) {
    auto tween = Linear(1.0f, 1.0f);
    tween->SetLoops(2, LoopType::Yoyo);
    // Works before any update has run. 1.5 s lies halfway through the backward loop, so the value
    // is 1 - 0.5 = 0.5 with one loop done.
    tween->Goto(1.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(tween->CompletedLoops(), 1);
    // Would change the value if Goto had left the tween playing.
    Step(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    // Passing true keeps it playing after the jump: 0.25 plus the next quarter second gives 0.5.
    tween->Goto(0.25f, true);
    Step(0.25f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, IdsReachOnlyTheirTweens) {
    float other = 0.0f;
    Linear(1.0f, 1.0f)->SetId("fade");
    // A numeric id is looked up by its text, so 7 is reached as "7".
    Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear).SetId(7);
    Step(0.25f);
    EXPECT_TRUE(TweenManager::IsTweening("fade"));
    EXPECT_EQ(TweenManager::Pause("7"), 1);
    // With false a paused tween does not count as tweening, though it is still alive and included
    // in ActiveCount below.
    EXPECT_FALSE(TweenManager::IsTweening("7", false));
    EXPECT_EQ(TweenManager::Kill("fade", true), 1);
    EXPECT_EQ(value, 1.0f);
    Step(0.25f);
    // Still at the value from before the pause; killing "fade" has not touched it.
    EXPECT_NEAR(other, 0.25f, 1e-4f);
    EXPECT_FALSE(TweenManager::IsTweening("fade"));
    EXPECT_EQ(TweenManager::Kill("missing"), 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 1u);
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenOrStartANewOne) {
    std::shared_ptr<Tweener<float>> next;
    auto tween = Linear(1.0f, 1.0f);
    tween->SetLoops(3).OnStepComplete([&] {
        // Kills the tween from inside its own update, with two loops left. The manager has to cope
        // both with that and with a tween added while it is updating.
        tween->Kill();
        next = Linear(0.0f, 1.0f);
    });
    Step(0.5f, 2);
    EXPECT_FALSE(tween->IsActive());
    // Starting in the same update would already have moved the value off 1.
    EXPECT_EQ(value, 1.0f); // the new tween starts at the next update
    Step(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
}

TEST_F(TweenTest, DelayedCallRunsOnceOnUnscaledTime) {
    int calls = 0;
    Tweens::DelayedCall(1.0f, [&calls] { ++calls; });
    // Scaled time stands still from here, so the call can only come due on unscaled time.
    Time::SetTimeScale(0.0f);
    Step(0.5f);
    EXPECT_EQ(calls, 0);
    // Reaches 2 s in total, twice the delay, to show that the call does not repeat.
    Step(0.5f, 3);
    EXPECT_EQ(calls, 1);
}

// --- Transform shortcuts, rotations, jumps and punches ---

class TransformTween : public TweenTest {
protected:
    // The base has to run first: it resets the clock and the tween manager and registers the tween
    // update that Step relies on.
    void SetUp() override {
        TweenTest::SetUp();
        object = GameObject::Create("Target");
        target = object->transform();
    }
    // Both are plain pointers that dangle once a test has destroyed the object and the frame has
    // ended, so such tests must not read them afterwards.
    GameObject* object = nullptr;
    Transform* target = nullptr;
};

TEST_F(TransformTween, MoveScaleAndLocalMoveWriteTheirTransform) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // With false the child keeps its local position, 0, and so lands at world x 10, the start of
    // the move.
    target->SetParent(parent->transform(), false);
    Tweens::Move(target, {20, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Scale(target, 3.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    // World x is halfway from 10 to 20; seen from the parent at 10 that is 5, which shows that the
    // move works in world space.
    EXPECT_NEAR(target->position().x, 15.0f, 1e-4f);
    EXPECT_NEAR(target->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(target->localScale().y, 2.0f, 1e-4f);
    // The last argument turns on snapping to whole numbers: 4.4 * 0.5 = 2.2 becomes 2.
    Tweens::LocalMove(target, {0, 4.4f, 0}, 1.0f, true)->SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(target->localPosition().y, 2.0f); // snapped 2.2
}

TEST_F(TransformTween, RotateModesTravelTheirWay) {
    struct Case {
        RotateMode mode;
        Vector3 end;
        float halfwayY; // local euler y at half time
    };
    // Fast takes the short way, so 270 is reached as -90 and halfway is -45, read as 315.
    // FastBeyond360 turns the full amount, 135 at half time, and makes a whole turn out of 360,
    // where start and end look alike. LocalAxisAdd adds 450 degrees and is at 225 halfway.
    for (const Case& c : {Case{RotateMode::Fast, {0, 270, 0}, 315.0f}, Case{RotateMode::FastBeyond360, {0, 270, 0}, 135.0f},
                          Case{RotateMode::FastBeyond360, {0, 360, 0}, 180.0f}, Case{RotateMode::LocalAxisAdd, {0, 450, 0}, 225.0f}}) {
        // Each case starts from no rotation again, since the previous one left the object at its
        // own end.
        target->SetLocalRotation(Quaternion::identity());
        Tweens::LocalRotate(target, c.end, 1.0f, c.mode)->SetEase(Ease::Linear);
        Step(0.5f);
        EXPECT_NEAR(target->localEulerAngles().y, c.halfwayY, 1e-2f) << EnumName(c.mode);
        Step(0.5f);
        TweenManager::KillAll();
    }
}

TEST_F(TransformTween, WorldAxisAddTurnsAboutTheWorldAxis) {
    target->SetRotation(Quaternion::Euler(90, 0, 0)); // local y points along world -z... any tilt will do
    Tweens::Rotate(target, {0, 90, 0}, 1.0f, RotateMode::WorldAxisAdd)->SetEase(Ease::Linear);
    Step(1.0f);
    // A turn about a world axis multiplies on the left of the start rotation; on the right it
    // would turn about the object's own tilted axis.
    const Quaternion expected = Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0);
    // Directions are compared because a quaternion and its negative mean the same rotation. The
    // tilt puts forward along the world y axis, where a world turn leaves it; a local turn would
    // swing it round to the x axis.
    const Vector3 forward = target->rotation() * Vector3::forward();
    const Vector3 wanted = expected * Vector3::forward();
    EXPECT_NEAR(forward.x, wanted.x, 1e-4f);
    EXPECT_NEAR(forward.y, wanted.y, 1e-4f);
    EXPECT_NEAR(forward.z, wanted.z, 1e-4f);
}

TEST_F(TransformTween, JumpRisesByItsPowerAndLandsOnTheEnd) {
    // Power 2, two jumps in one second: each jump lasts 0.5 s and peaks halfway through, at 0.25
    // s.
    Tweens::Jump(target, {4, 0, 0}, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
    Step(0.125f); // a quarter of the first jump
    EXPECT_NEAR(target->position().x, 0.5f, 1e-4f);
    // The height is a parabola: 4 * 2 * 0.25 * 0.75 = 1.5.
    EXPECT_NEAR(target->position().y, 1.5f, 1e-4f);
    Step(0.125f); // top of the first jump
    EXPECT_NEAR(target->position().y, 2.0f, 1e-4f);
    Step(0.25f); // landed between the jumps
    EXPECT_NEAR(target->position().y, 0.0f, 1e-4f);
    Step(0.5f);
    // Compared exactly: the tween has to land on the end itself, without rounding left over from
    // the arc.
    EXPECT_EQ(target->position(), (Vector3{4, 0, 0}));
}

TEST_F(TransformTween, PunchSwingsAndSettlesBackOnTheStart) {
    target->SetLocalScale({1, 1, 1});
    Tweens::PunchScale(target, {0.5f, 0.5f, 0.5f}, 1.0f, 4, 0.5f)->SetEase(Ease::Linear);
    float highest = 1.0f;
    float lowest = 1.0f;
    // Twenty steps of 0.05 s cover the whole second, so the last one reads the settled scale.
    for (int i = 0; i < 20; ++i) {
        Step(0.05f);
        highest = std::max(highest, target->localScale().x);
        lowest = std::min(lowest, target->localScale().x);
    }
    EXPECT_GT(highest, 1.2f);
    EXPECT_LT(lowest, 1.0f);
    // With punch 0.5 and elasticity 0.5 the backward swing stays above 1 - 0.25 = 0.75.
    EXPECT_GT(lowest, 1.0f - 0.5f * 0.5f); // swings past the start are scaled by the elasticity
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-4f);
}

TEST_F(TransformTween, ATweenNeverWritesIntoADestroyedObject) {
    auto tween = Tweens::Move(target, {10, 0, 0}, 1.0f);
    tween->OnKill(Note("kill"));
    Step(0.25f);
    GameObject::Destroy(object); // freed at the end of this frame
    Step(0.25f);
    Step(0.25f); // would write into freed memory without the target check
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
    // Controls on the dead tween have to do nothing as well, because the transform they would
    // write is gone.
    tween->Complete();
    tween->Restart();
}

TEST_F(TransformTween, LinkedGenericTweenDiesWithItsObject) {
    auto tween = Linear(10.0f, 1.0f);
    // This tween writes a float of the fixture, so only the link tells it that the object is gone.
    tween->SetLink(object).OnKill(Note("kill"));
    Step(0.25f);
    GameObject::Destroy(object);
    // Taken after Destroy but before the next frame: the tween must stop in the first frame, while
    // the object is still waiting to be freed.
    const int before = writes;
    Step(0.25f, 2);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"kill"}));
}

TEST_F(TransformTween, KillOnDisableLinkEndsWhenTheObjectIsSwitchedOff) {
    auto kept = Linear(10.0f, 1.0f);
    // The default link ends the tween when the object is destroyed, not when it is switched off;
    // it is the control case here.
    kept->SetLink(object);
    float other = 0.0f;
    auto ended = Tweens::To([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
    ended->SetLink(object, LinkBehaviour::KillOnDisable);
    Step(0.25f);
    object->SetActive(false);
    Step(0.25f);
    EXPECT_TRUE(kept->IsActive());
    EXPECT_FALSE(ended->IsActive());
}

TEST_F(TransformTween, KillByTargetReachesItsTweens) {
    Tweens::Move(target, {1, 0, 0}, 1.0f);
    Tweens::Scale(target, 2.0f, 1.0f);
    Linear(1.0f, 1.0f);
    // The count covers the two tweens on this transform and not the generic one. No frame has run
    // yet, so completing has to read the starts and write the ends by itself.
    EXPECT_EQ(TweenManager::Kill(target, true), 2);
    EXPECT_EQ(target->localScale(), (Vector3{2, 2, 2}));
}

TEST_F(TransformTween, ShortcutWithoutATargetAnswersADeadTween) {
    // The answer is a dead tween and not null, so callers can go on chaining settings without a
    // check.
    auto tween = Tweens::Move(nullptr, {1, 0, 0}, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(2);
    EXPECT_FALSE(tween->IsActive());
}

// --- Interface shortcuts through the target interfaces ---

class FakeRect : public ITweenRect, public ITweenColor, public ITweenAlpha, public ITweenValue, public ITweenBlendShapes {
public:
    // Names the object whose life bounds the tweens on this target; the test destroys it to end
    // them.
    Object* TweenLifetime() const override { return owner; }
    Vector2 anchoredPosition() const override { return position; }
    void SetAnchoredPosition(const Vector2& v) override { position = v; }
    Vector2 sizeDelta() const override { return size; }
    void SetSizeDelta(const Vector2& v) override { size = v; }
    Vector2 pivot() const override { return pivotValue; }
    void SetPivot(const Vector2& v) override { pivotValue = v; }
    Color color() const override { return colour; }
    void SetColor(const Color& c) override { colour = c; }
    float alpha() const override { return groupAlpha; }
    void SetAlpha(float a) override { groupAlpha = a; }
    float value() const override { return sliderValue; }
    void SetValue(float v) override { sliderValue = v; }
    // The index is not checked: only 0 and 1 are valid.
    float GetBlendShapeWeight(int index) const override { return weights[index]; }
    void SetBlendShapeWeight(int index, float w) override { weights[index] = w; }

    Object* owner = nullptr;
    Vector2 position, size, pivotValue{0.5f, 0.5f};
    Color colour = Color::white();
    float groupAlpha = 1.0f;
    float sliderValue = 0.0f;
    float weights[2] = {0.0f, 0.0f};
};

TEST_F(TransformTween, InterfaceShortcutsWriteThroughTheirTargets) {
    FakeRect rect;
    rect.owner = object;
    Tweens::AnchorPos(&rect, {100, 50}, 1.0f)->SetEase(Ease::Linear);
    Tweens::SizeDelta(&rect, {20, 20}, 1.0f)->SetEase(Ease::Linear);
    Tweens::Pivot(&rect, {0, 1}, 1.0f)->SetEase(Ease::Linear);
    // The cast picks the overload, since FakeRect is both a colour and an alpha target and a plain
    // pointer would be ambiguous.
    Tweens::Fade(static_cast<ITweenColor*>(&rect), 0.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Fade(static_cast<ITweenAlpha*>(&rect), 0.5f, 1.0f)->SetEase(Ease::Linear);
    Tweens::Value(&rect, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::BlendShapeWeight(&rect, 1, 100.0f, 1.0f)->SetEase(Ease::Linear);
    Step(0.5f);
    // Compared exactly, which works because halves and quarters of these numbers have exact float
    // values.
    EXPECT_EQ(rect.position, (Vector2{50, 25}));
    EXPECT_EQ(rect.size, (Vector2{10, 10}));
    EXPECT_EQ(rect.pivotValue, (Vector2{0.25f, 0.75f}));
    EXPECT_NEAR(rect.colour.a, 0.5f, 1e-4f);
    // Fading a colour changes only its alpha; the other channels keep what they had.
    EXPECT_EQ(rect.colour.r, 1.0f);
    EXPECT_NEAR(rect.groupAlpha, 0.75f, 1e-4f);
    EXPECT_NEAR(rect.sliderValue, 0.5f, 1e-4f);
    // Only the weight at the index asked for may move.
    EXPECT_EQ(rect.weights[0], 0.0f);
    EXPECT_NEAR(rect.weights[1], 50.0f, 1e-4f);
    // Its owner gone, nothing more is written.
    GameObject::Destroy(object);
    // Another 0.5 s would have brought the position to {100, 50} if the tweens were still running.
    Step(0.25f, 2);
    EXPECT_EQ(rect.position, (Vector2{50, 25}));
}

} // namespace
