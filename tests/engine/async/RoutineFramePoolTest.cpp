/*
 * Checks that coroutine frames are recycled: first on the pool itself with raw blocks, then
 * through routines that the scheduler starts and ends in several ways. A block freed to the pool
 * should serve the next request of its size class without a heap allocation, which
 * AllocationCounter makes visible. The pool is static, so the tests begin by emptying it, with
 * Release or with a scheduler Reset, before they rely on FreeCount. DestroyedFlag shows that a
 * frame really ended, and the allocation count of a second start shows whether its memory was
 * reused.
 */
#include "support/AllocationCounter.h"
#include "AsyncTestFixture.h"

#include "engine/async/RoutineFramePool.h"
#include "engine/async/RoutineScheduler.h"

#include <cstddef>

using namespace engine;
using asynctest::DestroyedFlag;

namespace {

// Blocks of one size class come back to the next request of that class, and to no other.
struct BlockCase {
    const char* name;
    std::size_t first;
    std::size_t second;
    bool sameBlock;
};

TEST(RoutineFramePoolTest, AFreedBlockServesTheNextRequestOfItsSizeClassOnly) {
    static constexpr std::size_t GRAIN = RoutineFramePool::GRAIN;
    // A block of 2 * GRAIN serves a request for GRAIN + 1, but a block of GRAIN does not, so a
    // class boundary lies directly above GRAIN.
    const BlockCase cases[] = {
        {"same size", 100, 100, true},
        {"smaller size in the class", 2 * GRAIN, GRAIN + 1, true},
        {"one byte into the next class", GRAIN, GRAIN + 1, false},
        {"a larger class", 100, 1000, false},
        {"a smaller class", 1000, 100, false},
        {"the largest pooled size", RoutineFramePool::MAX_POOLED_SIZE, RoutineFramePool::MAX_POOLED_SIZE, true},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the block freed at the end of the previous case, so the free count of 1 below can
        // only be this case's block.
        RoutineFramePool::Release();
        void* first = RoutineFramePool::Allocate(c.first);
        RoutineFramePool::Free(first, c.first);
        EXPECT_EQ(RoutineFramePool::FreeCount(), 1u);
        std::size_t allocations = 0;
        void* second = nullptr;
        {
            // The inner scope keeps allocations made by the test macros out of the count.
            testsupport::AllocationCounter counter;
            second = RoutineFramePool::Allocate(c.second);
            allocations = counter.Count();
        }
        EXPECT_EQ(second == first, c.sameBlock);
        EXPECT_EQ(allocations, c.sameBlock ? 0u : 1u);
        // The whole block is usable, up to the size asked for.
        static_cast<unsigned char*>(second)[c.second - 1] = 0xAB;
        RoutineFramePool::Free(second, c.second);
    }
    RoutineFramePool::Release();
    EXPECT_EQ(RoutineFramePool::FreeCount(), 0u);
}

TEST(RoutineFramePoolTest, BlocksAboveThePooledSizesGoStraightBackToTheHeap) {
    RoutineFramePool::Release();
    const std::size_t size = RoutineFramePool::MAX_POOLED_SIZE + 1;
    // The second round is the telling one: had the pool kept the block, it would count 0
    // allocations instead of 1.
    for (int round = 0; round < 2; ++round) {
        testsupport::AllocationCounter counter;
        void* block = RoutineFramePool::Allocate(size);
        static_cast<unsigned char*>(block)[size - 1] = 1;
        RoutineFramePool::Free(block, size);
        EXPECT_EQ(counter.Count(), 1u) << "round " << round;
        EXPECT_EQ(RoutineFramePool::FreeCount(), 0u);
    }
}

// Routines whose frames the scheduler starts, ends in different ways, and starts again.
class RoutineFrameReuseTest : public asynctest::AsyncTest {
public:
    static Routine Short(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        co_await NextFrame{};
    }

    static Routine WaitsLong(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        co_await WaitForSeconds{1000.0f};
    }

    static Routine StopsItself(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        // This wait has to come first. Start runs the body up to here before it returns, and
        // s_running is assigned only after that.
        co_await NextFrame{};
        RoutineScheduler::Stop(s_running);
        co_await NextFrame{};
    }

    static Routine Nested(bool* destroyed) {
        co_await Short(destroyed);
        co_await NextFrame{};
    }

    // Its locals outlive a wait, so they live in the frame.
    template <std::size_t Bytes>
    static Routine Large(bool* destroyed) {
        DestroyedFlag flag(destroyed);
        // volatile keeps the array from being optimised away, and its use after the wait forces it
        // into the frame. The frame is thus larger than Bytes, so MAX_POOLED_SIZE + 100 cannot fit
        // the pool.
        volatile unsigned char bytes[Bytes] = {};
        bytes[0] = 1;
        co_await NextFrame{};
        bytes[Bytes - 1] = bytes[0];
    }

    static inline RoutineHandle s_running;
};

// How a started routine is brought to its end.
enum class Ending { RunsOut, StoppedWhileWaiting, StopsItselfWhileRunning, SchedulerReset };

struct ReuseCase {
    const char* name;
    Routine (*make)(bool* destroyed);
    Ending ending;
    // False for frames too large for the pool: every start allocates.
    bool secondStartFree;
};

TEST_F(RoutineFrameReuseTest, ARoutineStartedAgainTakesTheFrameItsLastRunLetGo) {
    const ReuseCase cases[] = {
        {"runs to its end", &Short, Ending::RunsOut, true},
        {"stopped while it waits", &WaitsLong, Ending::StoppedWhileWaiting, true},
        {"stops itself while it runs", &StopsItself, Ending::StopsItselfWhileRunning, true},
        {"awaits a nested routine", &Nested, Ending::RunsOut, true},
        {"a large frame", &Large<2000>, Ending::RunsOut, true},
        {"a frame above the pooled sizes", &Large<RoutineFramePool::MAX_POOLED_SIZE + 100>, Ending::RunsOut, false},
        {"destroyed by a reset", &WaitsLong, Ending::SchedulerReset, false},
    };
    for (const ReuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the pool as well as the scheduler, so the first run cannot profit from frames of
        // the previous case.
        RoutineScheduler::Reset();
        std::size_t allocations[2] = {};
        // The first run has to fetch its frame from the heap; the second shows whether that frame
        // came back through the pool.
        for (int run = 0; run < 2; ++run) {
            bool destroyed = false;
            {
                testsupport::AllocationCounter counter;
                s_running = RoutineScheduler::Start(c.make(&destroyed), this);
                allocations[run] = counter.Count();
            }
            ASSERT_TRUE(RoutineScheduler::IsRunning(s_running));
            switch (c.ending) {
            case Ending::RunsOut:
            // Three frames are enough for the longest of these: Nested resumes from its inner
            // routine in frame 1 and ends in frame 2.
            case Ending::StopsItselfWhileRunning: StepFrames(3); break;
            case Ending::StoppedWhileWaiting:
                StepFrame();
                RoutineScheduler::Stop(s_running);
                StepFrame();
                break;
            // The routine's frame would fit the pool, as the "stopped while it waits" case shows,
            // but the reset gives the pooled blocks up too. The second start therefore allocates.
            case Ending::SchedulerReset: RoutineScheduler::Reset(); break;
            }
            EXPECT_FALSE(RoutineScheduler::IsRunning(s_running)) << "run " << run;
            EXPECT_TRUE(destroyed) << "run " << run;
        }
        EXPECT_GT(allocations[0], 0u) << "the first frame of its size comes from the heap";
        if (c.secondStartFree) EXPECT_EQ(allocations[1], 0u);
        else EXPECT_GT(allocations[1], 0u);
    }
}

// Frames in use at the same time each have their own block; the pool then holds both.
TEST_F(RoutineFrameReuseTest, RoutinesRunningTogetherNeverShareAFrame) {
    RoutineScheduler::Reset();
    bool destroyed[3] = {};
    RoutineHandle first = RoutineScheduler::Start(WaitsLong(&destroyed[0]), this);
    RoutineHandle second = RoutineScheduler::Start(WaitsLong(&destroyed[1]), this);
    RoutineScheduler::Stop(first);
    EXPECT_TRUE(destroyed[0]);
    EXPECT_FALSE(destroyed[1]);
    // Only the first routine's block is free here. The third start takes it, which brings the
    // count back to 0 while the second routine keeps its own.
    EXPECT_EQ(RoutineFramePool::FreeCount(), 1u);
    RoutineHandle third = RoutineScheduler::Start(WaitsLong(&destroyed[2]), this);
    EXPECT_EQ(RoutineFramePool::FreeCount(), 0u);
    // Running on with the reused block would disturb the second routine if the two shared memory.
    StepFrames(2);
    EXPECT_TRUE(RoutineScheduler::IsRunning(second));
    EXPECT_TRUE(RoutineScheduler::IsRunning(third));
    EXPECT_FALSE(destroyed[1]);
    RoutineScheduler::Stop(second);
    RoutineScheduler::Stop(third);
    EXPECT_EQ(RoutineFramePool::FreeCount(), 2u);
}

} // namespace
