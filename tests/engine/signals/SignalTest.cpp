/*
 * Checks how a signal behaves when its handlers subscribe, unsubscribe, call it again or throw
 * while it is running, and how a signal held as a record's field is copied. Handlers write to
 * local counters or lists, and weak pointers show when a removed handler is really destroyed.
 */
#include "engine/signals/Signal.h"
#include "engine/signals/SignalField.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(SignalTest, HandlersChangedDuringACallTakeEffectAsDocumented) {
    Signal<int> signal;
    std::vector<std::string> heard;
    SubscriptionToken second = 0;
    signal.Subscribe([&](int value) {
        heard.push_back("first " + std::to_string(value));
        signal.Unsubscribe(second);
        // Each run of the first handler adds another one, which waits until the next call.
        signal.Subscribe([&](int later) { heard.push_back("added " + std::to_string(later)); });
    });
    second = signal.Subscribe([&](int) { heard.push_back("second"); });
    signal.Subscribe([&](int value) { heard.push_back("third " + std::to_string(value)); });

    signal.Invoke(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "third 1"}));
    heard.clear();
    signal.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "third 2", "added 2"}));
    // The four are first, third and one handler added by each call; the one added by the second
    // call has not run yet.
    EXPECT_EQ(signal.HandlerCount(), 4u);
}

TEST(SignalTest, ANestedCallRunsEveryLiveHandlerAndRemovalWaitsForTheOuterCall) {
    Signal<> signal;
    int depth = 0;
    int calls = 0;
    SubscriptionToken self = 0;
    self = signal.Subscribe([&] {
        ++calls;
        // Only the outer run sees depth 0, so the nesting stops after one level.
        if (depth++ == 0) signal.Invoke();
        // The nested run removes the handler while the outer run of the same closure is
        // unfinished. The outer run still reads its captures afterwards, so the callable must
        // survive until both have returned.
        signal.Unsubscribe(self);
    });
    signal.Subscribe([&] { ++calls; });
    signal.Invoke();
    EXPECT_EQ(calls, 4) << "outer first, nested first, nested second, outer second";
    EXPECT_EQ(signal.HandlerCount(), 1u);
}

TEST(SignalTest, AHandlerThatThrowsEndsTheCallSoRemovedHandlersAreLetGo) {
    Signal<> signal;
    auto captured = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = captured;
    const SubscriptionToken token = signal.Subscribe([captured] {});
    // The handler is now the sole owner, so watch tells whether it has been freed.
    captured.reset();
    signal.Subscribe([] { throw std::runtime_error("handler failed"); });
    EXPECT_THROW(signal.Invoke(), std::runtime_error);
    // With no call running, this removal must free the handler at once. If the throw had left the
    // signal marked as running, the release would be put off and watch would not expire.
    signal.Unsubscribe(token);
    EXPECT_TRUE(watch.expired()) << "the removed handler is still held";
    EXPECT_EQ(signal.HandlerCount(), 1u);
}

TEST(SignalTest, RaisingAllocatesNothing) {
    Signal<int> signal;
    int sum = 0;
    for (int i = 0; i < 8; ++i) signal.Subscribe([&sum](int value) { sum += value; });
    // Counting starts after the subscriptions, which are allowed to allocate.
    testsupport::AllocationCounter counter;
    for (int i = 0; i < 100; ++i) signal.Invoke(1);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(sum, 800);
}

// A record copied from its configuration gets a signal of its own: the original's handlers are
// neither run by the copy nor shared with it.
TEST(SignalTest, ACopiedSignalFieldStartsEmptyAndAssignmentKeepsTheTargetsHandlers) {
    struct Record {
        SignalField<int> changed;
    };
    Record original;
    int heardByOriginal = 0;
    original.changed.Subscribe([&](int value) { heardByOriginal += value; });

    Record copy = original;
    EXPECT_EQ(copy.changed.HandlerCount(), 0u);
    copy.changed.Invoke(5);
    EXPECT_EQ(heardByOriginal, 0);

    int heardByCopy = 0;
    copy.changed.Subscribe([&](int value) { heardByCopy += value; });
    copy = original;
    // The copy's own handler must have survived the assignment. Had the original's handlers been
    // taken over, heardByCopy would stay 0 and heardByOriginal would reach 3.
    copy.changed.Invoke(2);
    original.changed.Invoke(1);
    EXPECT_EQ(heardByCopy, 2);
    EXPECT_EQ(heardByOriginal, 1);
}

} // namespace
