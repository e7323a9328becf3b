/*
 * Runs one shared typed test suite over two handler lists by wrapping each in an adapter with the
 * same Add, Remove, Raise and Count, and checks separately that a first subscription to the event
 * allocates nothing.
 */
#include "game/Components/Updater/UpdateCallbackList.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "support/AllocationCounter.h"
#include "support/HandlerListProbe.h"

#include <gtest/gtest.h>

namespace {

struct SnakeEventAdapter {
    using Token = game::SnakeEvent<int>::Token;
    game::SnakeEvent<int> list;
    template <typename F>
    Token Add(F handler) {
        // The suite's handlers take no argument, so a wrapper swallows the event's int. It is
        // mutable because a handler that changes its own state could not be called through a const
        // closure.
        return list.Subscribe([handler = std::move(handler)](int) mutable { handler(); });
    }
    bool Remove(Token token) { return list.Unsubscribe(token); }
    void Raise() { list.Invoke(0); }
    std::size_t Count() const { return list.HandlerCount(); }
};

struct UpdateCallbackListAdapter {
    using Token = game::UpdateCallbackList::Token;
    game::UpdateCallbackList list;
    template <typename F>
    Token Add(F tick) {
        return list.Add(std::move(tick));
    }
    bool Remove(Token token) { return list.Remove(token); }
    void Raise() { list.Invoke(); }
    std::size_t Count() const { return list.Count(); }
};

using GameLists = ::testing::Types<SnakeEventAdapter, UpdateCallbackListAdapter>;

TEST(SnakeEventTest, APooledObjectsFirstSubscriptionAllocatesNothing) {
    game::SnakeEvent<int> event;
    int heard = 0;
    testsupport::AllocationCounter counter;
    const auto token = event.Subscribe([&heard](int value) { heard += value; });
    event.Invoke(3);
    event.Unsubscribe(token);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(heard, 3);
}

} // namespace

namespace testsupport {
// The instantiation has to stand in the namespace where the suite is defined.
INSTANTIATE_TYPED_TEST_SUITE_P(GameLists, HandlerListProbe, GameLists);
} // namespace testsupport
