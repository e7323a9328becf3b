/*
 * Steps WaitUntil through fixed frames to check when it completes and whether the condition or the
 * time-out decided its result.
 */
#include "AsyncTestFixture.h"

#include "engine/async/WaitUntil.h"

using namespace engine;
using asynctest::AsyncTest;

namespace {

class WaitUntilTest : public AsyncTest {};

TEST_F(WaitUntilTest, CompletesTrueAtTheFirstFrameTheConditionHoldsAndFalseAtTheTimeOut) {
    struct Case {
        const char* label;
        int trueFromFrame; // -1: never
        int timeoutMs;
        int doneAtFrame;
        bool result;
    };
    // At 100 ms a frame, a 450 ms time-out falls in frame 5. A condition that turns true in that
    // same frame wins.
    const std::vector<Case> cases = {
        {"already true", 0, 1000, 0, true},
        {"true later", 3, 1000, 3, true},
        {"never, so the time-out ends it", -1, 450, 5, false},
        {"true on the time-out's frame still counts", 5, 450, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Called by hand because the framework runs it once per test, not per case.
        TearDown();
        int frame = 0;
        Task<bool> wait = WaitUntil([&] { return c.trueFromFrame >= 0 && frame >= c.trueFromFrame; }, c.timeoutMs);
        while (!wait.IsCompleted() && frame < 20) {
            ++frame;
            StepFrame(); // 0.1 s a frame
        }
        EXPECT_EQ(frame, c.doneAtFrame);
        EXPECT_EQ(wait.Result(), c.result);
    }
}

} // namespace
