/*
 * Checks how tweens placed on a common timeline behave as one: where elements land, how loops,
 * rewinds, kills and destroyed objects reach them, and that steady playback does not allocate. A
 * test builds a sequence, then moves the fake clock with Step; the frame loop updates the tween
 * manager, which drives the sequence and through it the elements. Results are read from plain
 * floats and from the journal that Note callbacks fill in firing order. Elements have to be added
 * before the first step, because a started sequence refuses them.
 */
#include "engine/tween/TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using tweentest::TweenFixture;

namespace {

class SequenceTest : public TweenFixture {
protected:
    // The tween keeps a reference to `target`, so the float has to outlive it. Linear ease
    // replaces the default OutQuad so that expected values are plain fractions of the duration.
    std::shared_ptr<Tweener<float>> Linear(float& target, float end, float duration) {
        auto tween = Tweens::To([&target] { return target; }, [&target](const float& v) { target = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    // GoogleTest builds a new fixture object per test, so these start at 0 each time.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackPlaceElementsOnOneTimeline) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 1.0f, 1.0f));              // 0 .. 1
    sequence->Append(Linear(b, 1.0f, 1.0f));              // 1 .. 2
    sequence->Join(Linear(c, 1.0f, 0.5f));                // 1 .. 1.5, with b
    sequence->AppendInterval(0.5f);                       // 2 .. 2.5
    sequence->AppendCallback(Note("callback"));           // 2.5
    sequence->InsertCallback(0.5f, Note("inserted"));     // 0.5
    sequence->OnComplete(Note("complete"));
    // Two appended seconds plus the 0.5 interval. The joined tween ends inside b's span and the
    // callbacks have no length, so none of them extends it.
    EXPECT_EQ(sequence->Duration(), 2.5f);
    struct Expect {
        float a, b, c;
    };
    // Rows are the values after 0.5, 1, 1.5, 2 and 2.5 seconds. At 1.5, b is halfway while the
    // shorter c, started with it, is already done.
    const Expect expected[] = {{0.5f, 0, 0}, {1, 0, 0}, {1, 0.5f, 1}, {1, 1, 1}, {1, 1, 1}};
    for (const Expect& e : expected) {
        Step(0.5f);
        EXPECT_NEAR(a, e.a, 1e-4f);
        EXPECT_NEAR(b, e.b, 1e-4f);
        EXPECT_NEAR(c, e.c, 1e-4f);
    }
    // Timeline position decides the order, not the order of the calls: "inserted" sits at 0.5 and
    // so fires before "callback" at 2.5, though it was added later.
    EXPECT_EQ(journal, (std::vector<std::string>{"inserted", "callback", "complete"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, InsertPlacesATweenAtAnAbsoluteTimeAndElementsKeepTheirDelay) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 1.0f, 1.0f));
    auto delayed = Linear(b, 1.0f, 1.0f);
    delayed->SetDelay(0.5f);
    sequence->Insert(0.25f, delayed); // starts moving at 0.75
    // Insert time 0.25 + delay 0.5 + length 1 = 1.75, longer than the appended tween's 1.
    EXPECT_EQ(sequence->Duration(), 1.75f);
    Step(0.75f);
    EXPECT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

// The second tween reads its start when its turn comes, not when it is appended: at 1.5 s it is
// halfway from 10 to 20. Read at append time, the start would be 0 and the value 10.
TEST_F(SequenceTest, ALaterElementOnTheSameValueStartsWhereTheEarlierEnded) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 20.0f, 1.0f));
    Step(0.5f, 3);
    EXPECT_NEAR(a, 15.0f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(a, 20.0f);
}

TEST_F(SequenceTest, RestartLoopsRewindElementsAndFireCallbacksEachLoop) {
    auto sequence = Tweens::MakeSequence();
    sequence->AppendCallback(Note("begin")).Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 20.0f, 1.0f));
    sequence->SetLoops(2);
    sequence->OnStepComplete(Note("loop"));
    Step(0.5f, 3);
    EXPECT_NEAR(a, 15.0f, 1e-4f);
    Step(0.5f); // the end of the first loop is the start of the second
    // The restart has put back the value from before the first element, so the 20 reached at this
    // moment is not what remains.
    EXPECT_EQ(a, 0.0f);
    Step(0.5f); // half a second into the second loop: the first element again, from its start
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    Step(0.5f, 3);
    // No loop follows, so nothing rewinds and the end value stays.
    EXPECT_EQ(a, 20.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "loop", "begin", "loop"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 10.0f, 1.0f));
    sequence->SetLoops(2, LoopType::Yoyo);
    // 2.5 s played is 0.5 s into the backward loop, timeline position 1.5: b is halfway and a
    // still at its end. One second later the position is 0.5, with b back at 0 and a halfway.
    Step(0.5f, 5); // 0.5 s back from the end
    EXPECT_EQ(a, 10.0f);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    Step(0.5f, 2);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    EXPECT_EQ(b, 0.0f);
    Step(0.5f);
    EXPECT_EQ(a, 0.0f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ElementsThatJoinRunTogetherFromTheSameStart) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 1.0f, 1.0f)).Join(Linear(b, 1.0f, 2.0f));
    Step(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    // The longer joined element sets the length; the appended one alone would give 1.
    EXPECT_EQ(sequence->Duration(), 2.0f);
}

TEST_F(SequenceTest, ElementLoopsPlayInsideTheSequence) {
    auto looping = Linear(a, 1.0f, 0.5f);
    looping->SetLoops(2, LoopType::Yoyo).OnStepComplete(Note("element loop")).OnComplete(Note("element done"));
    auto sequence = Tweens::MakeSequence();
    sequence->Append(looping).AppendCallback(Note("after"));
    // The element counts with its loops: 2 * 0.5 = 1, which also puts the "after" callback at 1.
    EXPECT_EQ(sequence->Duration(), 1.0f);
    Step(0.25f, 3);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Step(0.25f);
    EXPECT_EQ(a, 0.0f);
    // At time 1 the element finishes its last loop and reports completion before the sequence goes
    // on to the callback placed at the same time.
    EXPECT_EQ(journal, (std::vector<std::string>{"element loop", "element loop", "element done", "after"}));
}

TEST_F(SequenceTest, KillAndCompleteOfTheSequenceReachTheElements) {
    auto first = Linear(a, 1.0f, 1.0f);
    auto second = Linear(b, 1.0f, 1.0f);
    second->OnComplete(Note("second done"));
    auto sequence = Tweens::MakeSequence();
    sequence->Append(first).Append(second).OnKill(Note("killed"));
    Step(0.5f);
    // Only the first element has begun by now. Completing still carries the second to its end and
    // fires its callback before the sequence reports its own kill.
    sequence->Kill(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"second done", "killed"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(SequenceTest, RewindRestoresEveryElementInReverseOrder) {
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 20.0f, 1.0f)).Append(Linear(b, 5.0f, 1.0f));
    sequence->SetAutoKill(false);
    Step(0.5f, 5);
    // Two elements write a: the first started from 0, the second from 10. Undoing the second first
    // leaves 10 and then 0; the other way round a would end at 10.
    sequence->Rewind();
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    // Rewind leaves the sequence paused, so it needs an explicit Play to move again.
    sequence->Play();
    Step(0.5f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
}

TEST_F(SequenceTest, ElementsCannotBeAddedOnceItStartsNorTakenFromElsewhere) {
    auto started = Linear(c, 1.0f, 1.0f);
    Step(0.25f);
    auto sequence = Tweens::MakeSequence();
    sequence->Append(started); // already running by itself: refused
    sequence->Append(Linear(a, 1.0f, 1.0f));
    Step(0.25f);
    sequence->Append(Linear(b, 1.0f, 1.0f)); // the sequence has started: refused
    // Only the tween of a was accepted; both refusals leave count and duration untouched.
    EXPECT_EQ(sequence->ElementCount(), 1u);
    EXPECT_EQ(sequence->Duration(), 1.0f);
    auto other = Tweens::MakeSequence();
    auto element = Linear(b, 1.0f, 1.0f);
    other->Append(element);
    auto third = Tweens::MakeSequence();
    third->Append(element); // belongs to `other`
    EXPECT_EQ(third->ElementCount(), 0u);
}

TEST_F(SequenceTest, AnElementWritingIntoADestroyedObjectIsSkipped) {
    GameObject* object = GameObject::Create("Target");
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Tweens::Move(object->transform(), {10, 0, 0}, 1.0f)).Append(Linear(a, 1.0f, 1.0f));
    Step(0.25f);
    GameObject::Destroy(object);
    // Runs to 2.25 s, past the whole timeline: the dead element keeps its time slot but does not
    // stop the one after it.
    Step(0.5f, 4);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(SequenceTest, ALinkedSequenceDiesWithItsObject) {
    GameObject* object = GameObject::Create("Owner");
    auto sequence = Tweens::MakeSequence();
    // The tween writes a fixture float and knows nothing of the object; the link alone ties their
    // lives together.
    sequence->Append(Linear(a, 1.0f, 1.0f)).SetLink(object);
    Step(0.25f);
    GameObject::Destroy(object);
    Step(0.25f, 2);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_NEAR(a, 0.25f, 1e-4f);
}

} // namespace

#include "support/AllocationCounter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace {

TEST_F(SequenceTest, RunningTweensSequencesAndSoundsAllocateNothingPerFrame) {
    // SetUp cleared the frame systems and added only the tween update, so the audio update has to
    // be added here to be measured too.
    FrameLoop::AddSystem(FramePhase::Render, [] { AudioDevice::Update(Time::unscaledDeltaTime()); });
    int updates = 0;
    std::vector<float> values(20, 0.0f);
    // The tweens refer to the elements of `values`, so the vector must not grow from here on.
    for (float& v : values) Linear(v, 100.0f, 10.0f)->SetLoops(-1, LoopType::Yoyo).OnUpdate([&updates] { ++updates; });
    auto sequence = Tweens::MakeSequence();
    sequence->Append(Linear(a, 1.0f, 1.0f)).Join(Linear(b, 1.0f, 0.5f)).AppendCallback([&updates] { ++updates; });
    sequence->SetLoops(-1);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromSamples("tone", 100, 1, std::vector<std::int16_t>(1000, 0)));
    source->SetLoop(true);
    source->Play();
    // Warm-up frames: what is allocated on first use happens here, before the counter exists.
    Step(0.1f, 2);
    testsupport::AllocationCounter counter;
    Step(0.1f, 30);
    EXPECT_EQ(counter.Count(), 0u);
    // Guards against a count of 0 because nothing ran: 20 tweens over 32 frames give 640 updates.
    EXPECT_GT(updates, 600);
}

} // namespace

namespace {

// Delayed calls and short sequences come and go all game long (sounds, flashes, returns to a
// pool): once as many have run as run at once, making and playing more allocates nothing.
TEST_F(SequenceTest, DelayedCallsAndSequencesMadeAfterTheFirstOnesAllocateNothing) {
    int calls = 0;
    // One round makes six delayed calls, due at 0.1 to 0.6 s, and a sequence whose callback is due
    // at 0.3 s: seven calls. Its eight steps cover 0.8 s, so everything has ended before the next
    // round begins.
    const auto playRound = [this, &calls] {
        for (int i = 1; i <= 6; ++i) Tweens::DelayedCall(0.1f * static_cast<float>(i), [&calls] { ++calls; });
        Tweens::MakeSequence()->Append(Linear(a, 1.0f, 0.2f)).AppendInterval(0.1f).AppendCallback([&calls] { ++calls; });
        Step(0.1f, 8);
    };
    playRound();
    // Stops the test if the first round left something unfinished, since the later rounds count on
    // what it has released.
    ASSERT_EQ(calls, 7);
    testsupport::AllocationCounter counter;
    playRound();
    playRound();
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(calls, 21);
}

} // namespace
