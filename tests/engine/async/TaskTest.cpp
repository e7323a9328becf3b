/*
 * Drives coroutine tasks through completion sources, delays and stepped frames, and checks how
 * they start, suspend, complete, fault and get torn down. The fixture's small coroutines write to
 * a shared journal, where an entry carries the frame number and phase it ran in, so comparing the
 * whole journal checks order and timing together. Completing a source on the main thread resumes
 * its awaiters inside that call, whereas waits on time or frames move on only when a test steps
 * frames. Counts of log lines cover outcomes that reach no awaiter, such as forgotten faults.
 */
#include "support/AllocationCounter.h"
#include "AsyncTestFixture.h"

#include "engine/async/Delay.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/WhenAny.h"

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using asynctest::DestroyedFlag;

namespace {

using Lines = std::vector<std::string>;

class TaskTest : public asynctest::AsyncTest {
public:
    // The source is taken by value and so lives in the coroutine frame across the suspension. The
    // copy shares its state with the test's own source, which is how completing that one resumes
    // this coroutine.
    Task<int> AwaitSource(TaskCompletionSource<int> source, std::string name) {
        Note(name + " begins");
        const int value = co_await source.Task();
        Note(name + " got " + std::to_string(value));
        co_return value;
    }

    // Holds the inner task in its own frame, so a caller may pass a temporary. If the inner task
    // faults, the exception leaves at the co_await and neither the note nor the addition happens.
    Task<int> AddOne(Task<int> inner, std::string name) {
        const int value = co_await inner;
        Note(name + " got " + std::to_string(value));
        co_return value + 1;
    }

    Task<void> Waits(int milliseconds, std::string name) {
        co_await Delay(milliseconds);
        Note(name);
    }

    // With zero frames the loop never suspends, and the note is written before the caller gets the
    // task back.
    Task<void> WaitsFrames(int frames, std::string name) {
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        Note(name);
    }

    // The co_await makes this a coroutine even on the path that skips it, so the exception ends up
    // in the returned task and is not thrown at the caller.
    Task<int> Throws(bool suspendFirst) {
        if (suspendFirst) co_await NextFrame();
        throw std::runtime_error("broken");
    }

    // Has no handler on purpose: the inner fault escapes the body and becomes the fault of this
    // task, which lets tests pass a fault along a chain.
    Task<void> Rethrows(Task<int> inner) {
        co_await inner;
    }

    // Handles the inner fault, so this task itself completes without one.
    Task<void> Catches(Task<int> inner) {
        try {
            co_await inner;
        } catch (const std::exception& exception) {
            Note(std::string("caught ") + exception.what());
        }
    }

    // Has no end of its own. It notes once when started and once more in each frame that resumes
    // it.
    Routine RoutineTicks() {
        for (;;) {
            Note("routine");
            co_await NextFrame{};
        }
    }

    Task<void> SuspendsForever(TaskCompletionSource<void> never, bool* destroyed) {
        // A local of the coroutine frame, so its destructor runs only when the frame itself is
        // destroyed. The bool behind the pointer must outlive that frame.
        DestroyedFlag flag(destroyed);
        co_await never.Task();
    }
};

TEST_F(TaskTest, TaskStartsAtOnceAndAwaitersResumeInlineOnCompletion) {
    TaskCompletionSource<int> source;
    Note("before");
    Task<int> task = AwaitSource(source, "task");
    Note("after");
    EXPECT_FALSE(task.IsCompleted());
    source.SetResult(7);
    Note("set");
    // "got 7" stands between "after" and "set" because the awaiter ran inside SetResult, before
    // that call returned.
    EXPECT_EQ(journal, (Lines{"0.setup:before", "0.setup:task begins", "0.setup:after", "0.setup:task got 7", "0.setup:set"}));
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
}

TEST_F(TaskTest, AwaitChainPassesValuesInnermostFirst) {
    TaskCompletionSource<int> source;
    // All three coroutines run to their first suspension here, though only the innermost notes its
    // start. The value then grows on the way out: 1 from the source, 2 from the middle, 3 from the
    // outer.
    Task<int> outer = AddOne(AddOne(AwaitSource(source, "inner"), "middle"), "outer");
    source.SetResult(1);
    EXPECT_EQ(journal, (Lines{"0.setup:inner begins", "0.setup:inner got 1", "0.setup:middle got 1", "0.setup:outer got 2"}));
    EXPECT_EQ(outer.Result(), 3);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskResumeInTheOrderTheyAwaited) {
    TaskCompletionSource<int> source;
    Task<int> shared = AwaitSource(source, "shared");
    // The returned tasks are dropped at once; the awaiters must still be resumed through the
    // shared task.
    AddOne(shared, "first");
    AddOne(shared, "second");
    source.SetResult(4);
    EXPECT_EQ(journal, (Lines{"0.setup:shared begins", "0.setup:shared got 4", "0.setup:first got 4", "0.setup:second got 4"}));
}

TEST_F(TaskTest, TaskNobodyHoldsStillRunsToItsEnd) {
    // At 100 ms a frame, 150 ms has not passed after frame 1 but has after frame 2.
    Waits(150, "dropped task ended");
    StepFrames(2);
    EXPECT_EQ(journal, (Lines{"2.tasks:dropped task ended"}));
    EXPECT_EQ(TaskScheduler::SuspendedTaskCount(), 0u);
}

struct DelayCase {
    int milliseconds;
    float timeScale;
    int frame; // frame whose continuation phase completes it; 0: at once
};

TEST_F(TaskTest, DelayCountsUnscaledMillisecondsOnceAFrame) {
    // A delay ends in the first frame whose elapsed time reaches it: 300 ms is met exactly by
    // frame 3, while 301 ms needs frame 4. The 250 ms cases give the same frame at time scales 0,
    // 1 and 4, and zero or negative delays never suspend.
    const DelayCase cases[] = {
        {250, 1.0f, 3}, {300, 1.0f, 3}, {301, 1.0f, 4}, {1, 1.0f, 1}, {250, 0.0f, 3}, {250, 4.0f, 3}, {0, 1.0f, 0}, {-5, 1.0f, 0},
    };
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.milliseconds);
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        journal.clear();
        Task<void> delay = Delay(c.milliseconds);
        // -1 means still waiting. The loop gives up after six frames, so a delay that never ends
        // fails the comparison and does not hang the test.
        int completedAt = delay.IsCompleted() ? 0 : -1;
        for (int frame = 1; frame <= 6 && completedAt < 0; ++frame) {
            StepFrame();
            if (delay.IsCompleted()) completedAt = frame;
        }
        EXPECT_EQ(completedAt, c.frame);
    }
}

TEST_F(TaskTest, DelaysDueInOneFrameResumeEarliestDeadlineFirst) {
    // Deadlines of 210 and 250 ms both fall in frame 3. The shorter one goes first although it was
    // awaited second, and the two equal deadlines keep the order in which they were awaited.
    Waits(250, "long");
    Waits(210, "short");
    Waits(250, "long, awaited later");
    StepFrames(3);
    EXPECT_EQ(journal, (Lines{"3.tasks:short", "3.tasks:long", "3.tasks:long, awaited later"}));
}

TEST_F(TaskTest, NextFrameResumesAfterTheRoutinesOfTheNextFrame) {
    // Started before the routine, yet its entry comes after the routine's in frame 1: the phase
    // decides the order, not who began waiting first.
    WaitsFrames(1, "task");
    RoutineScheduler::Start(RoutineTicks(), this);
    WaitsFrames(2, "task two frames");
    StepFrames(2);
    EXPECT_EQ(journal, (Lines{"0.setup:routine", "1.routines:routine", "1.tasks:task", "2.routines:routine",
                              "2.tasks:task two frames"}));
}

TEST_F(TaskTest, TaskWaitingFramesDoesNotAllocatePerFrame) {
    // Counts through a pointer and does not use the journal, since adding strings there would
    // allocate and spoil the measurement.
    struct Loop {
        static Task<void> Forever(int* count) {
            for (;;) {
                co_await NextFrame();
                ++*count;
            }
        }
    };
    int count = 0;
    Loop::Forever(&count);
    // Two frames run before counting starts, so one-time allocations are left out. They also count
    // towards the final 52.
    StepFrames(2);
    {
        testsupport::AllocationCounter allocations;
        StepFrames(50);
        EXPECT_EQ(allocations.Count(), 0u);
    }
    EXPECT_EQ(count, 52);
}

TEST_F(TaskTest, WhenAnyAnswersTheIndexOfTheFirstToComplete) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<void> b;
    TaskCompletionSource<std::string> c;
    // The tasks have different result types, so the answer can only be an index; the winner's
    // value has to be read from its own task.
    Task<int> any = WhenAny(a.Task(), b.Task(), c.Task());
    EXPECT_FALSE(any.IsCompleted());
    b.SetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    // A later completion must not change an answer already given, even from a lower index.
    a.SetResult(1);
    EXPECT_EQ(any.Result(), 1);
}

TEST_F(TaskTest, WhenAnyOverCompletedTasksAnswersTheLowestIndex) {
    TaskCompletionSource<int> pending;
    std::vector<Task<int>> tasks{pending.Task(), FromResult(2), FromResult(3)};
    EXPECT_EQ(WhenAny(tasks).Result(), 1);
}

TEST_F(TaskTest, WhenAnyCountsAFaultAsCompletionWithoutFaulting) {
    TaskCompletionSource<int> pending;
    // Suspends first, so the fault arrives while WhenAny is already waiting and not before it is
    // called.
    Task<int> faulting = Throws(true);
    Task<int> any = WhenAny(std::vector<Task<int>>{pending.Task(), faulting});
    StepFrame();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_FALSE(any.IsFaulted());
    EXPECT_EQ(any.Result(), 1);
}

TEST_F(TaskTest, WhenAnyOfNothingLogsAndAnswersMinusOne) {
    // No task could ever complete an empty wait, so it answers at once with an index that fits no
    // task.
    EXPECT_EQ(WhenAny(std::vector<Task<int>>{}).Result(), -1);
    EXPECT_EQ(CountLogsStartingWith("[Task] WhenAny"), 1u);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenFaultsWithTheFirstFault) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> faultsFirst;
    TaskCompletionSource<int> faultsSecond;
    // The fault listed earlier is raised later, which tells list order from completion order. The
    // slow task keeps the whole wait open although both faults are already known.
    Task<void> all = WhenAll(std::vector<Task<int>>{slow.Task(), faultsSecond.Task(), faultsFirst.Task()});
    faultsFirst.SetException(std::make_exception_ptr(std::runtime_error("first")));
    faultsSecond.SetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(all.IsCompleted());
    slow.SetResult(1);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(
        {
            try {
                all.Result();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "second"); // list order, not completion order
                // Rethrown so that the outer check still sees the exception type after the message
                // has been compared.
                throw;
            }
        },
        std::runtime_error);
}

TEST_F(TaskTest, WhenAllOfMixedTasksCompletesWithTheLast) {
    TaskCompletionSource<int> a;
    // The delay needs one 100 ms frame, so it is the last to complete.
    Task<void> all = WhenAll(a.Task(), Delay(100));
    a.SetResult(1);
    EXPECT_FALSE(all.IsCompleted());
    StepFrame();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());
}

// The Try calls report a lost race by returning false, while the plain setters log it. One line
// for each plain setter shows that the refused Try calls did not add to either count.
TEST_F(TaskTest, CompletionSourceKeepsTheFirstCompletion) {
    TaskCompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    source.SetResult(3);
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    EXPECT_EQ(source.Task().Result(), 1);
    EXPECT_FALSE(source.Task().IsFaulted());
    EXPECT_EQ(CountLogsStartingWith("[TaskCompletionSource] SetResult on a task that was already completed"), 1u);
    EXPECT_EQ(CountLogsStartingWith("[TaskCompletionSource] SetException on a task that was already completed"), 1u);
}

TEST_F(TaskTest, FaultIsKeptAndReachesAwaiters) {
    TaskCompletionSource<int> source;
    Task<void> catcher = Catches(source.Task());
    source.SetException(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_TRUE(source.Task().IsFaulted());
    EXPECT_TRUE(source.Task().IsCompleted());
    // Reading the result of a faulted task rethrows the stored exception. The fault stays in the
    // task, whether or not an awaiter has already caught it.
    EXPECT_THROW(source.Task().Result(), std::runtime_error);
    EXPECT_EQ(journal, (Lines{"0.setup:caught refused"}));
    EXPECT_TRUE(catcher.IsCompleted());
    EXPECT_FALSE(catcher.IsFaulted());

    Task<int> synchronous = Throws(false);
    EXPECT_TRUE(synchronous.IsFaulted());
    EXPECT_NE(synchronous.Exception(), nullptr);
    // Awaiting a task that has already faulted throws without suspending, so the chain is faulted
    // by the time the call returns.
    Task<void> chain = Rethrows(synchronous);
    EXPECT_TRUE(chain.IsFaulted());
    EXPECT_EQ(CountLogsStartingWith("[Task]"), 0u) << "a fault nobody forgot is kept, not logged";
}

struct ForgetCase {
    const char* name;
    bool faults;
    bool faultBeforeForget;
    bool forgetTwice;
    std::size_t logs;
};

TEST_F(TaskTest, ForgetLogsAFaultOnceWhenEverItHappens) {
    const ForgetCase cases[] = {
        {"already faulted", true, true, false, 1},
        {"faults later", true, false, false, 1},
        {"forgotten twice", true, true, true, 1},
        {"forgotten twice, faults later", true, false, true, 1},
        {"succeeds", false, false, false, 0},
    };
    for (const ForgetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The captured lines are shared by all cases, so each must start from none for its total
        // to mean anything.
        logs.clear();
        TaskCompletionSource<int> source;
        // The chain's end is forgotten; the fault travels through the awaiting task.
        Task<void> chain = Rethrows(source.Task());
        auto complete = [&] {
            if (c.faults) source.SetException(std::make_exception_ptr(std::runtime_error("lost")));
            else source.SetResult(1);
        };
        if (c.faultBeforeForget) complete();
        chain.Forget();
        if (c.forgetTwice) chain.Forget();
        if (!c.faultBeforeForget) complete();
        EXPECT_EQ(CountLogsStartingWith("[Task] Unhandled exception: lost"), c.logs);
        // The total must match too, so that no other message accompanies the expected one.
        EXPECT_EQ(logs.size(), c.logs);
    }
}

TEST_F(TaskTest, ResultReadTooEarlyLogsAndGivesADefault) {
    TaskCompletionSource<int> source;
    EXPECT_EQ(source.Task().Result(), 0);
    EXPECT_EQ(CountLogsStartingWith("[Task] Result read before the task completed"), 1u);
}

TEST_F(TaskTest, DefaultTaskIsCompleted) {
    Task<int> none;
    EXPECT_TRUE(none.IsCompleted());
    // A default task gives a default value when awaited, here 0, so adding one yields 1.
    EXPECT_EQ(AddOne(none, "default").Result(), 1);
    EXPECT_TRUE(CompletedTask().IsCompleted());
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesAtTheContinuationPhase) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    struct Probe {
        static Task<void> Await(Task<int> task, std::thread::id* thread) {
            co_await task;
            *thread = std::this_thread::get_id();
        }
    };
    Task<void> awaiting = Probe::Await(source.Task(), &resumedOn);
    bool claimed = false;
    std::thread worker([&] { claimed = source.TrySetResult(5); });
    // Joining first makes it valid to read the flag the worker wrote, and ensures the claim came
    // before the checks below.
    worker.join();
    EXPECT_TRUE(claimed);
    EXPECT_FALSE(source.TrySetResult(6)) << "the completion is claimed at once";
    EXPECT_FALSE(source.Task().IsCompleted()) << "the main thread sees it at the continuation phase";
    StepFrame();
    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(source.Task().Result(), 5);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, ResetDestroysSuspendedTaskFrames) {
    TaskCompletionSource<void> never;
    bool destroyed = false;
    SuspendsForever(never, &destroyed);
    Waits(1000, "never");
    WaitsFrames(5, "never");
    // The four are SuspendsForever, Waits with its Delay, and WaitsFrames; waiting on NextFrame
    // adds no task of its own.
    EXPECT_EQ(TaskScheduler::SuspendedTaskCount(), 4u); // the Delay inside Waits is a task too
    TaskScheduler::Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TaskScheduler::SuspendedTaskCount(), 0u);
    never.SetResult(); // its awaiter is gone; nothing resumes
    // Twelve frames go past both the 1000 ms delay and the five-frame wait, so a leftover timer or
    // frame waiter would show up in the journal.
    StepFrames(12);
    EXPECT_TRUE(journal.empty());
}

} // namespace
