/*
 * Runs one shared set of tests over three types that hold handlers, then tests HandlerList
 * directly. Each adapter gives its type the same Add, Remove, Raise and Count and hides the int
 * payload, so the shared suite needs no knowledge of the type behind it. The direct tests cover
 * stale tokens, call order, refused input, clearing or throwing inside a call, and heap use.
 */
#include "engine/signals/GameEvent.h"
#include "engine/signals/HandlerList.h"
#include "engine/signals/Signal.h"

#include "support/AllocationCounter.h"
#include "support/HandlerListProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct HandlerListAdapter {
    using Token = HandlerList<int>::Token;
    HandlerList<int> list;
    template <typename F>
    Token Add(F handler) {
        // The wrapper drops the int so that suites can pass handlers without parameters. It is
        // mutable because a const closure could not call a handler that changes its own captures.
        return list.Add([handler = std::move(handler)](int) mutable { handler(); });
    }
    bool Remove(Token token) { return list.Remove(token); }
    void Raise() { list.Raise(0); }
    std::size_t Count() const { return list.Count(); }
};

struct SignalAdapter {
    using Token = SubscriptionToken;
    Signal<int> list;
    template <typename F>
    Token Add(F handler) {
        return list.Subscribe([handler = std::move(handler)](int) mutable { handler(); });
    }
    bool Remove(Token token) { return list.Unsubscribe(token); }
    void Raise() { list.Invoke(0); }
    std::size_t Count() const { return list.HandlerCount(); }
};

struct GameEventAdapter {
    using Token = SubscriptionToken;
    // The event is built directly here, without an asset or the registry.
    IntEvent list;
    template <typename F>
    Token Add(F handler) {
        return list.Subscribe([handler = std::move(handler)](int) mutable { handler(); });
    }
    bool Remove(Token token) { return list.Unsubscribe(token); }
    void Raise() { list.Raise(0); }
    std::size_t Count() const { return list.SubscriberCount(); }
};

using EngineLists = ::testing::Types<HandlerListAdapter, SignalAdapter, GameEventAdapter>;

} // namespace

namespace testsupport {
// The suite must be instantiated in the namespace where it was defined, which is why the anonymous
// namespace is closed around this line.
INSTANTIATE_TYPED_TEST_SUITE_P(EngineLists, HandlerListProbe, EngineLists);
} // namespace testsupport

namespace {

TEST(HandlerListTest, ATokenOfARemovedHandlerNeverReachesTheHandlerThatReusesItsSlot) {
    HandlerList<> list;
    std::vector<std::string> heard;
    const auto old = list.Add([&] { heard.push_back("old"); });
    ASSERT_TRUE(list.Remove(old));
    const auto reused = list.Add([&] { heard.push_back("new"); });
    // The tokens must differ even when the new handler takes over the freed slot. Otherwise a
    // holder of the old token could remove a handler it never added.
    EXPECT_NE(old, reused);

    EXPECT_FALSE(list.Remove(old));
    EXPECT_FALSE(list.Contains(old));
    EXPECT_TRUE(list.Contains(reused));
    list.Raise();
    EXPECT_EQ(heard, (std::vector<std::string>{"new"}));
}

TEST(HandlerListTest, HandlersRunInTheOrderTheyWereAddedWhateverSlotTheyTake) {
    HandlerList<> list;
    std::vector<int> order;
    std::array<HandlerList<>::Token, 5> tokens{};
    for (int i = 0; i < 5; ++i) tokens[i] = list.Add([&order, i] { order.push_back(i); });
    // Removing 1 and 3 leaves gaps that the next handlers may fill. They must still run after 4,
    // so call order cannot simply follow slot order.
    list.Remove(tokens[1]);
    list.Remove(tokens[3]);
    list.Add([&order] { order.push_back(5); });
    list.Add([&order] { order.push_back(6); });
    list.Add([&order] { order.push_back(0); }); // the same callable twice runs twice

    list.Raise();
    EXPECT_EQ(order, (std::vector<int>{0, 2, 4, 5, 6, 0}));
}

TEST(HandlerListTest, BadTokensAndEmptyHandlersAreRefused) {
    HandlerList<int> list;
    // Zero is the answer for a refused handler, so it can stand for "no subscription". An empty
    // std::function and a null function pointer are refused as well, instead of failing later when
    // raised.
    EXPECT_EQ(list.Add(nullptr), 0u);
    EXPECT_EQ(list.Add(std::function<void(int)>{}), 0u);
    EXPECT_EQ(list.Add(static_cast<void (*)(int)>(nullptr)), 0u);
    EXPECT_FALSE(list.Remove(0));
    EXPECT_FALSE(list.Remove(0xffffffffull));
    EXPECT_FALSE(list.Remove((7ull << 32) | 1));
    EXPECT_TRUE(list.Empty());
    // Raising a list with no handlers must simply return.
    list.Raise(1);
}

TEST(HandlerListTest, ClearDuringACallFinishesNoOneAndLetsEveryHandlerGo) {
    HandlerList<> list;
    auto captured = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = captured;
    int calls = 0;
    list.Add([&] {
        ++calls;
        list.Clear();
    });
    list.Add([&calls, captured] { ++calls; });
    // From here the second handler holds the last strong reference, so watch expires exactly when
    // that handler is destroyed.
    captured.reset();

    list.Raise();
    // The first handler clears the list while it runs, so the second is never reached and calls
    // stays at 1.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(watch.expired()) << "cleared handlers are still held after the call";
}

TEST(HandlerListTest, AddingAndRemovingOnceItHasHadRoomAllocatesNothing) {
    HandlerList<int> list;
    // The room is taken before counting starts, so the rounds below, which hold at most 16
    // handlers at once, should need no more.
    list.Reserve(16);
    int sum = 0;
    struct Big {
        std::array<char, 64> bytes{};
    };
    // If Big fitted inside a handler, the single allocation expected at the end would not happen.
    static_assert(!HandlerList<int>::Handler::FitsInside<Big>, "the fixture needs a handler kept on the heap");
    {
        testsupport::AllocationCounter counter;
        for (int round = 0; round < 50; ++round) {
            std::array<HandlerList<int>::Token, 16> tokens{};
            for (int i = 0; i < 16; ++i) tokens[i] = list.Add([&sum, i](int value) { sum += value * i; });
            list.Raise(1);
            for (const auto token : tokens) list.Remove(token);
        }
        EXPECT_EQ(counter.Count(), 0u);
    }
    // Each round adds 0 + 1 + ... + 15 = 120, which also shows that each handler ran once per
    // round.
    EXPECT_EQ(sum, 50 * 120);

    testsupport::AllocationCounter heapCounter;
    const auto big = list.Add([big = Big{}](int) { (void)big; });
    EXPECT_EQ(heapCounter.Count(), 1u) << "a handler too big to keep inside goes to the heap once";
    list.Remove(big);
}

TEST(HandlerListTest, AHandlerThatThrowsEndsTheCallAndTheListStaysUsable) {
    HandlerList<> list;
    int calls = 0;
    HandlerList<>::Token thrower = 0;
    thrower = list.Add([&] {
        // The handler removes itself before throwing, so the removal has to be completed even
        // though the call ends by an exception.
        list.Remove(thrower);
        throw std::runtime_error("handler failed");
    });
    list.Add([&calls] { ++calls; });
    EXPECT_THROW(list.Raise(), std::runtime_error);
    EXPECT_EQ(list.Count(), 1u);
    // The throw kept the second handler from running the first time, so this raise brings calls
    // from 0 to 1.
    list.Raise();
    EXPECT_EQ(calls, 1);
    list.Add([&calls] { ++calls; });
    list.Raise();
    // Two handlers now run, taking calls from 1 to 3. A list that still believed it was being
    // raised could hold the new handler back and stop at 2.
    EXPECT_EQ(calls, 3) << "the list still thinks it is inside a call";
}

} // namespace
