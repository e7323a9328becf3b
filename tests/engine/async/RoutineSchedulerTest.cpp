/*
 * Drives the routine scheduler one frame at a time and compares the journal of notes with the
 * exact frame and phase in which a routine should have run. Start runs a routine at once up to its
 * first wait, so its first note carries the caller's phase; later ones come from the routine or
 * end-of-frame phase. Stopping a waiting routine destroys its frame immediately, while a routine
 * that stops itself goes on to its next wait and ends there. Routines belong to an owner, which is
 * merely an address to the scheduler. The later tests use components as owners and check that
 * their routines follow activation, enabling and destruction.
 */
#include "support/AllocationCounter.h"
#include "AsyncTestFixture.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using asynctest::DestroyedFlag;

namespace {

using Lines = std::vector<std::string>;

class RoutineTest : public asynctest::AsyncTest {
public:
    Routine WaitsOfEveryKind() {
        Note("start");
        co_await NextFrame{};
        Note("next frame");
        co_await WaitForEndOfFrame{};
        Note("end of frame");
        co_await WaitForEndOfFrame{};
        Note("end of frame again");
        co_await WaitForSeconds{0.25f};
        Note("0.25 s");
        co_await NextFrame{};
        Note("next frame");
    }

    // The name is taken by value so that it is kept in the coroutine frame across waits; a
    // reference to a temporary would dangle after Start returns.
    Routine Ticker(std::string name, bool* destroyed = nullptr) {
        bool unused = false;
        // Without a caller's flag, the destructor writes to unused. That local is declared first
        // and so is destroyed after flag.
        DestroyedFlag flag(destroyed ? destroyed : &unused);
        for (;;) {
            Note(name);
            co_await NextFrame{};
        }
    }

    Routine Inner(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        Note("inner 1");
        co_await NextFrame{};
        Note("inner 2");
        co_await NextFrame{};
        Note("inner 3");
    }

    Routine Outer(bool* innerDestroyed) {
        Note("outer 1");
        co_await Inner(innerDestroyed);
        Note("outer 2");
        co_await NextFrame{};
        Note("outer 3");
    }

    // With waitFirst false the exception is thrown while Start is still running the body;
    // otherwise it is thrown from a later frame.
    Routine Throws(bool waitFirst) {
        if (waitFirst) co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    Routine CatchesNested() {
        try {
            co_await Throws(true);
        } catch (const std::exception& exception) {
            Note(std::string("caught ") + exception.what());
        }
        // Placed after the handler because co_await is not allowed inside a catch block. The note
        // that follows shows that the routine goes on normally after the exception.
        co_await NextFrame{};
        Note("after");
    }

    // Takes a pointer because the handle does not exist until Start returns. It is read after the
    // first wait, when the caller has assigned it.
    Routine StopsItself(RoutineHandle* self) {
        co_await NextFrame{};
        RoutineScheduler::Stop(*self);
        Note(RoutineScheduler::IsRunning(*self) ? "still running" : "stopped");
        co_await NextFrame{};
        Note("resumed after stop");
    }

    Routine Stops(RoutineHandle* other) {
        co_await NextFrame{};
        RoutineScheduler::Stop(*other);
        Note("stopped the other");
    }

    Routine TimedWaits(WaitForSeconds scaled, WaitForSecondsRealtime unscaled, int* scaledFrame, int* unscaledFrame) {
        // Starts the second routine before waiting itself, so that both waits begin at the same
        // moment and their end frames can be compared.
        RoutineScheduler::Start(RealtimeWait(unscaled, unscaledFrame), this);
        co_await scaled;
        *scaledFrame = static_cast<int>(Time::frameCount());
    }

    Routine RealtimeWait(WaitForSecondsRealtime wait, int* frame) {
        co_await wait;
        *frame = static_cast<int>(Time::frameCount());
    }
};

TEST_F(RoutineTest, WaitsResumeInTheirPhasesAndFrames) {
    RoutineHandle handle = RoutineScheduler::Start(WaitsOfEveryKind(), this);
    EXPECT_EQ(journal, (Lines{"0.setup:start"}));
    StepFrames(6);
    // 0.25 s from t=0.2 is due at t=0.45: frame 5 (t=0.5). The end-of-frame wait made during the
    // end-of-frame phase is over at the next frame's end.
    EXPECT_EQ(journal, (Lines{"0.setup:start", "1.routines:next frame", "1.end:end of frame", "2.end:end of frame again",
                              "5.routines:0.25 s", "6.routines:next frame"}));
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

class StartsInUpdate : public Component {
public:
    RoutineTest* test = nullptr;
    Routine (*make)(RoutineTest*) = nullptr;

protected:
    void Update() override {
        // Update runs again in later frames; the check on frame 1 makes this start a single
        // routine.
        if (Time::frameCount() == 1) StartRoutine(make(test));
    }
};

TEST_F(RoutineTest, RoutineStartedInUpdateWaitsForTheNextFrame) {
    auto* starter = GameObject::Create("starter")->AddComponent<StartsInUpdate>();
    starter->test = this;
    starter->make = [](RoutineTest* test) -> Routine { return test->Ticker("tick"); };
    StepFrames(3);
    // Routines are resumed after Update in the same frame, yet the new one is not picked up in
    // frame 1: its second tick comes in frame 2.
    EXPECT_EQ(journal, (Lines{"1.update:tick", "2.routines:tick", "3.routines:tick"}));
}

TEST_F(RoutineTest, RoutinesResumeInStartOrderEvenAfterOthersEnded) {
    RoutineHandle a = RoutineScheduler::Start(Ticker("a"), this);
    RoutineScheduler::Start(Ticker("b"), this);
    // Ends the oldest routine before c and d start. They must still run after b, even if the
    // scheduler reuses the place that a left.
    RoutineScheduler::Stop(a);
    StepFrame();
    RoutineScheduler::Start(Ticker("c"), this);
    RoutineScheduler::Start(Ticker("d"), this);
    journal.clear();
    StepFrame();
    EXPECT_EQ(journal, (Lines{"2.routines:b", "2.routines:c", "2.routines:d"}));
}

struct TimeScaleCase {
    float scale;
    int scaledFrame;   // -1: not over within 12 frames
    int unscaledFrame;
};

TEST_F(RoutineTest, SecondsFollowTheTimeScaleAndRealtimeSecondsDoNot) {
    // One second in frames of 0.25 s takes 4 frames unscaled. At scale 0.5 a frame adds 0.125 s,
    // giving 8 frames; at 2 it adds 0.5 s, giving 2; at 0 the scaled wait does not end.
    const TimeScaleCase cases[] = {{1.0f, 4, 4}, {0.5f, 8, 4}, {2.0f, 2, 4}, {0.0f, -1, 4}};
    for (const TimeScaleCase& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::Reset();
        Time::SetTimeScale(c.scale);
        int scaledFrame = -1;
        int unscaledFrame = -1;
        RoutineScheduler::Start(TimedWaits(WaitForSeconds{1.0f}, WaitForSecondsRealtime{1.0f}, &scaledFrame, &unscaledFrame),
                                this);
        StepFrames(12, 0.25f);
        EXPECT_EQ(scaledFrame, c.scaledFrame);
        EXPECT_EQ(unscaledFrame, c.unscaledFrame);
        // At scale 0 a routine is still waiting here and holds pointers to this iteration's
        // locals, so it must be destroyed before they go out of scope.
        RoutineScheduler::Reset();
    }
}

TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame) {
    int frame = -1;
    RoutineScheduler::Start(RealtimeWait(WaitForSecondsRealtime{0.0f}, &frame), this);
    // Even a wait of zero seconds suspends: the routine has not passed it when Start returns.
    EXPECT_EQ(frame, -1);
    StepFrame();
    EXPECT_EQ(frame, 1);
}

TEST_F(RoutineTest, StopByHandleDestroysTheFrameAndNothingMoreRuns) {
    bool destroyed = false;
    RoutineHandle handle = RoutineScheduler::Start(Ticker("tick", &destroyed), this);
    StepFrame();
    EXPECT_TRUE(RoutineScheduler::IsRunning(handle));
    RoutineScheduler::Stop(handle);
    // Checked before another frame is stepped, because the frame must be gone as soon as Stop
    // returns.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
    StepFrames(2);
    EXPECT_EQ(journal, (Lines{"0.setup:tick", "1.routines:tick"}));
    RoutineScheduler::Stop(handle); // an ended handle is harmless
    RoutineScheduler::Stop(RoutineHandle{});
}

TEST_F(RoutineTest, StopAllOwnedByStopsOnlyThatOwnersRoutines) {
    // The values do not matter; the addresses of the two ints serve as owner keys. Starting b
    // between a1 and a2 makes the stop skip over a routine in the middle.
    int ownerA = 0;
    int ownerB = 0;
    RoutineHandle a1 = RoutineScheduler::Start(Ticker("a1"), &ownerA);
    RoutineHandle b = RoutineScheduler::Start(Ticker("b"), &ownerB);
    RoutineHandle a2 = RoutineScheduler::Start(Ticker("a2"), &ownerA);
    RoutineScheduler::StopAllOwnedBy(&ownerA);
    EXPECT_FALSE(RoutineScheduler::IsRunning(a1));
    EXPECT_FALSE(RoutineScheduler::IsRunning(a2));
    EXPECT_TRUE(RoutineScheduler::IsRunning(b));
    journal.clear();
    StepFrame();
    EXPECT_EQ(journal, (Lines{"1.routines:b"}));
}

// Owners with their routines; the listed owners are stopped, from outside or, when `fromInside`,
// by the first routine of the first listed owner while it runs. Only the others tick on.
struct OwnersCase {
    const char* what;
    int owners;
    int routinesPerOwner;
    std::vector<int> stopped;
    bool fromInside;
};

class StopOwnersTest : public RoutineTest {
public:
    // Both parameters are copied into the frame, since the caller's name is gone when the routine
    // resumes. The first wait delays the stopping until the other routines have been started.
    Routine StopsOwners(std::vector<const void*> owners, std::string name) {
        co_await NextFrame{};
        for (const void* owner : owners) RoutineScheduler::StopAllOwnedBy(owner);
        Note(name + " went on to its wait");
        co_await NextFrame{};
        Note(name + " resumed");
    }
};

TEST_F(StopOwnersTest, StopAllOwnedByStopsExactlyTheListedOwnersRoutines) {
    std::vector<int> everyThird;
    for (int owner = 0; owner < 300; owner += 3) everyThird.push_back(owner);
    const OwnersCase cases[] = {
        {"an owner with no routines", 3, 2, {3}, false},
        {"one of three owners", 3, 2, {1}, false},
        {"every third of 300 owners", 300, 3, everyThird, false},
        {"a routine stopping its own owner and another while it runs", 4, 3, {2, 0}, true},
    };
    for (const OwnersCase& c : cases) {
        SCOPED_TRACE(c.what);
        RoutineScheduler::Reset();
        // One key more than there are owners, so that index 3 in the case of 3 owners is a valid
        // address without routines. The vector is not resized afterwards, which keeps the
        // addresses stable.
        std::vector<int> keys(static_cast<std::size_t>(c.owners) + 1, 0);
        std::vector<const void*> stoppedOwners;
        for (int index : c.stopped) stoppedOwners.push_back(&keys[static_cast<std::size_t>(index)]);
        std::vector<std::vector<RoutineHandle>> handles(keys.size());
        // The outer loop runs over the routine number, so the owners alternate in start order:
        // o0.0, o1.0, o2.0, then o0.1. An owner's routines are therefore never neighbours when
        // there are several owners.
        for (int j = 0; j < c.routinesPerOwner; ++j) {
            for (int owner = 0; owner < c.owners; ++owner) {
                const std::string name = fmt::format("o{}.{}", owner, j);
                // The stopper is the second routine (j == 1) of the first listed owner, so its
                // owner has a routine that already ticked in this frame and one that is still to
                // come.
                const bool stopper = c.fromInside && j == 1 && owner == c.stopped.front();
                handles[static_cast<std::size_t>(owner)].push_back(
                    RoutineScheduler::Start(stopper ? StopsOwners(stoppedOwners, name) : Ticker(name), &keys[static_cast<std::size_t>(owner)]));
            }
        }
        // Removes the notes the tickers made while being started.
        journal.clear();
        if (!c.fromInside) {
            for (const void* owner : stoppedOwners) RoutineScheduler::StopAllOwnedBy(owner);
        } else {
            StepFrame();
        }
        const auto isStopped = [&c](int owner) { return std::ranges::find(c.stopped, owner) != c.stopped.end(); };
        Lines expected;
        if (c.fromInside) {
            // The first frame: every routine before the stopper ticks, the stopper goes on to its
            // wait, and of those after it only the other owners' tick.
            expected.clear();
            const std::int64_t frame = Time::frameCount();
            bool passedStopper = false;
            // With 4 owners and {2, 0} stopped, the stopper is o2.1. Before it tick o0.0 to o3.0,
            // then o0.1 and o1.1; after it just o3.1, o1.2 and o3.2.
            for (int j = 0; j < c.routinesPerOwner; ++j) {
                for (int owner = 0; owner < c.owners; ++owner) {
                    const bool stopper = j == 1 && owner == c.stopped.front();
                    if (stopper) {
                        passedStopper = true;
                        expected.push_back(fmt::format("{}.routines:o{}.{} went on to its wait", frame, owner, j));
                    } else if (!passedStopper || !isStopped(owner)) {
                        expected.push_back(fmt::format("{}.routines:o{}.{}", frame, owner, j));
                    }
                }
            }
            EXPECT_EQ(journal, expected);
        }
        // Counts the survivors from the case itself. With every third of 300 owners stopped, 200
        // owners with 3 routines leave 600.
        std::size_t running = 0;
        for (int owner = 0; owner < c.owners; ++owner) {
            for (RoutineHandle handle : handles[static_cast<std::size_t>(owner)]) {
                EXPECT_EQ(RoutineScheduler::IsRunning(handle), !isStopped(owner)) << "owner " << owner;
                running += isStopped(owner) ? 0 : 1;
            }
        }
        EXPECT_EQ(RoutineScheduler::RunningCount(), running);
        journal.clear();
        // A second frame shows that the stopper does not resume from its wait and that the
        // remaining routines keep their start order.
        StepFrame();
        expected.clear();
        const std::int64_t frame = Time::frameCount();
        for (int j = 0; j < c.routinesPerOwner; ++j) {
            for (int owner = 0; owner < c.owners; ++owner) {
                if (!isStopped(owner)) expected.push_back(fmt::format("{}.routines:o{}.{}", frame, owner, j));
            }
        }
        EXPECT_EQ(journal, expected);
        // What is left still stops by owner, and new routines of a stopped owner run.
        for (int owner = 0; owner < c.owners; ++owner) RoutineScheduler::StopAllOwnedBy(&keys[static_cast<std::size_t>(owner)]);
        EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
        // Stopping an owner must not bar its key: the same address can own a new routine
        // afterwards.
        const RoutineHandle again = RoutineScheduler::Start(Ticker("again"), stoppedOwners.front());
        EXPECT_TRUE(RoutineScheduler::IsRunning(again));
        RoutineScheduler::StopAllOwnedBy(stoppedOwners.front());
        EXPECT_FALSE(RoutineScheduler::IsRunning(again));
    }
}

TEST_F(RoutineTest, RoutineThatStopsItselfRunsToItsNextWaitAndEndsThere) {
    RoutineHandle self;
    self = RoutineScheduler::Start(StopsItself(&self), this);
    StepFrames(3);
    // The note comes from after the Stop call, so the handle already counts as not running while
    // the body is still executing.
    EXPECT_EQ(journal, (Lines{"1.routines:stopped"}));
    EXPECT_FALSE(RoutineScheduler::IsRunning(self));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppedByAnEarlierOneIsNotResumedThatFrame) {
    RoutineHandle victim;
    bool destroyed = false;
    // Started first so that it runs before the victim in frame 1. The victim's handle is filled in
    // on the next line, in time for that frame.
    RoutineScheduler::Start(Stops(&victim), this);
    victim = RoutineScheduler::Start(Ticker("victim", &destroyed), this);
    journal.clear();
    StepFrames(2);
    EXPECT_EQ(journal, (Lines{"1.routines:stopped the other"}));
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    bool innerDestroyed = false;
    RoutineScheduler::Start(Outer(&innerDestroyed), this);
    StepFrames(4);
    // Awaiting the inner routine runs it at once, without a frame between "outer 1" and "inner 1".
    // When it ends in frame 2, the outer one goes on within the same phase.
    EXPECT_EQ(journal, (Lines{"0.setup:outer 1", "0.setup:inner 1", "1.routines:inner 2", "2.routines:inner 3",
                              "2.routines:outer 2", "3.routines:outer 3"}));
    EXPECT_TRUE(innerDestroyed);
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysTheNestedOne) {
    bool innerDestroyed = false;
    RoutineHandle handle = RoutineScheduler::Start(Outer(&innerDestroyed), this);
    StepFrame();
    RoutineScheduler::Stop(handle);
    // Only the outer handle was stopped; the inner frame has to go with the outer routine that
    // awaits it.
    EXPECT_TRUE(innerDestroyed);
    StepFrames(3);
    EXPECT_EQ(journal.back(), "1.routines:inner 2");
}

TEST_F(RoutineTest, EscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    RoutineHandle thrower = RoutineScheduler::Start(Throws(true), this);
    RoutineHandle ticker = RoutineScheduler::Start(Ticker("tick"), this);
    // This one throws inside Start. The exception must not reach the test, and the handle returned
    // is already ended.
    RoutineHandle atStart = RoutineScheduler::Start(Throws(false), this);
    EXPECT_FALSE(RoutineScheduler::IsRunning(atStart));
    StepFrames(2);
    EXPECT_FALSE(RoutineScheduler::IsRunning(thrower));
    EXPECT_TRUE(RoutineScheduler::IsRunning(ticker));
    // One line from the throw during Start and one from the throw in frame 1.
    EXPECT_EQ(CountLogsStartingWith("[Routine] Unhandled exception: boom"), 2u);
}

TEST_F(RoutineTest, NestedExceptionReachesTheAwaitingRoutine) {
    RoutineScheduler::Start(CatchesNested(), this);
    StepFrames(3);
    EXPECT_EQ(journal, (Lines{"1.routines:caught boom", "2.routines:after"}));
    // Nothing is logged, because the awaiting routine caught the exception before it could leave
    // the outermost routine.
    EXPECT_EQ(CountLogsStartingWith("[Routine]"), 0u);
}

TEST_F(RoutineTest, ReusedWaitObjectsDoNotAllocatePerFrame) {
    struct Loops {
        static Routine EndOfFrameForever(int* count) {
            WaitForEndOfFrame endOfFrame;
            for (;;) {
                co_await endOfFrame;
                ++*count;
            }
        }
        static Routine SecondsForever(int* count) {
            // The wait object is created once and awaited again in each turn, so the loop gives no
            // reason for a new allocation.
            WaitForSeconds wait{0.2f};
            for (;;) {
                co_await wait;
                ++*count;
            }
        }
    };
    int endOfFrames = 0;
    int seconds = 0;
    {
        testsupport::AllocationCounter allocations;
        RoutineScheduler::Start(Loops::EndOfFrameForever(&endOfFrames), this);
        RoutineScheduler::Start(Loops::SecondsForever(&seconds), this);
        // Makes sure that the counter registers these routines at all; otherwise the zero expected
        // below would prove nothing.
        EXPECT_GE(allocations.Count(), 2u) << "the counter sees the routines' frames";
    }
    // Lets the scheduler's storage settle first, so that the measured 100 frames show the steady
    // state.
    StepFrames(3, 0.25f);
    {
        testsupport::AllocationCounter allocations;
        StepFrames(100, 0.25f);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(endOfFrames, 103);
    // A frame of 0.25 s is longer than the 0.2 s wait, so the loop turns once per frame: 3 frames
    // of warm-up and 100 measured ones.
    EXPECT_EQ(seconds, 103);
}

// Component-owned routines.

class Owner : public Component {
public:
    // Starts a routine that waits forever and sets `*destroyed` when its frame is freed.
    RoutineHandle StartTicking(bool* destroyed) { return StartRoutine(Tick(destroyed)); }
    // Starts a routine that sets `*ran` as soon as it runs.
    RoutineHandle StartMarking(bool* ran) { return StartRoutine(Mark(ran)); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    static Routine Tick(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        for (;;) co_await NextFrame{};
    }
    static Routine Mark(bool* ran) {
        *ran = true;
        co_await NextFrame{};
    }
};

struct StopCase {
    // More than a label: the test takes the expected fate of the sibling from its first word, so a
    // new case must begin with "object", "parent" or "component" accordingly.
    const char* how;
    void (*act)(GameObject* parent, GameObject* object, Owner* owner);
};

TEST_F(RoutineTest, ComponentRoutinesStopWithTheirOwner) {
    const StopCase cases[] = {
        {"object deactivated", [](GameObject*, GameObject* object, Owner*) { object->SetActive(false); }},
        {"parent deactivated", [](GameObject* parent, GameObject*, Owner*) { parent->SetActive(false); }},
        {"component disabled", [](GameObject*, GameObject*, Owner* owner) { owner->SetEnabled(false); }},
        {"component stopped all", [](GameObject*, GameObject*, Owner* owner) { owner->StopAllRoutines(); }},
        {"object destroyed", [](GameObject*, GameObject* object, Owner*) { GameObject::Destroy(object); }},
        {"component destroyed", [](GameObject*, GameObject*, Owner* owner) { GameObject::Destroy(owner); }},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.how);
        GameObject* parent = GameObject::Create("parent");
        GameObject* object = GameObject::Create("object", parent->transform());
        Owner* owner = object->AddComponent<Owner>();
        Owner* sibling = object->AddComponent<Owner>();
        bool destroyed = false;
        bool siblingDestroyed = false;
        RoutineHandle handle = owner->StartTicking(&destroyed);
        RoutineHandle siblingHandle = sibling->StartTicking(&siblingDestroyed);
        ASSERT_TRUE(handle.IsValid());
        StepFrame();
        ASSERT_TRUE(RoutineScheduler::IsRunning(handle));
        c.act(parent, object, owner);
        // Destroyed objects and components go at the end of a frame, so one more frame is stepped
        // before the result is checked.
        StepFrame();
        EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
        EXPECT_TRUE(destroyed);
        // A sibling's routines go only when the whole object goes inactive or away.
        const bool objectGone = std::string(c.how).starts_with("object") || std::string(c.how).starts_with("parent");
        EXPECT_EQ(RoutineScheduler::IsRunning(siblingHandle), !objectGone);
        EXPECT_EQ(siblingDestroyed, objectGone);
        // A surviving sibling routine points at siblingDestroyed, which ends with this iteration.
        // The resets remove it in time and give the next case an empty world.
        World::Reset();
        RoutineScheduler::Reset();
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveOrDisabledComponentWarnsAndRunsNothing) {
    GameObject* inactive = GameObject::Create("inactive");
    Owner* onInactive = inactive->AddComponent<Owner>();
    inactive->SetActive(false);
    Owner* disabled = GameObject::Create("disabled")->AddComponent<Owner>();
    disabled->SetEnabled(false);
    for (Owner* owner : {onInactive, disabled}) {
        bool ran = false;
        // StartMarking would set ran during the start itself, so a false flag proves that the body
        // was not entered, not just that it was stopped early.
        EXPECT_FALSE(owner->StartMarking(&ran).IsValid());
        EXPECT_FALSE(ran);
    }
    EXPECT_EQ(CountLogsStartingWith("[Component] Routine not started on 'inactive'"), 1u);
    EXPECT_EQ(CountLogsStartingWith("[Component] Routine not started on 'disabled'"), 1u);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

class StartsInAwake : public Component {
public:
    int ticks = 0;

protected:
    bool WantsUpdate() const override { return false; }
    void Awake() override { StartRoutine(Count(this)); }

private:
    static Routine Count(StartsInAwake* self) {
        for (;;) {
            ++self->ticks;
            co_await NextFrame{};
        }
    }
};

TEST_F(RoutineTest, ComponentMayStartRoutinesInAwake) {
    auto* component = GameObject::Create("awake")->AddComponent<StartsInAwake>();
    StepFrames(2);
    // One tick during Awake, when the routine is started, and one in each of the two frames.
    EXPECT_EQ(component->ticks, 3);
}

class DeactivatesItself : public Component {
public:
    std::vector<std::string>* notes = nullptr;

protected:
    bool WantsUpdate() const override { return false; }
    void OnEnable() override { StartRoutine(Run(this)); }

private:
    static Routine Run(DeactivatesItself* self) {
        co_await NextFrame{};
        // Deactivation stops this routine from within. The first note below is still written, and
        // the routine ends at the wait after it.
        self->gameObject()->SetActive(false);
        self->notes->push_back("went on to the next wait");
        co_await NextFrame{};
        self->notes->push_back("resumed while inactive");
    }
};

TEST_F(RoutineTest, RoutineThatDeactivatesItsObjectEndsAtItsNextWait) {
    std::vector<std::string> notes;
    GameObject* object = GameObject::Create("object");
    // The component is added while the object is inactive, so OnEnable, and with it the routine,
    // waits for SetActive(true), when notes has been set.
    object->SetActive(false);
    object->AddComponent<DeactivatesItself>()->notes = &notes;
    object->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(notes, (Lines{"went on to the next wait"}));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

} // namespace
