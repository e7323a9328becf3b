#pragma once

#include "engine/signals/HandlerList.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Token returned by Signal::Subscribe; 0 is never a valid token.
using SubscriptionToken = std::uint64_t;

// An event with typed arguments, on a HandlerList: handlers run in subscription order; the same
// callable may be added twice; Unsubscribe takes the token Subscribe returned. A handler may
// subscribe or unsubscribe others (or itself) while the signal runs: one removed during a call is
// not called later in that call, one added during a call first runs on the next call. Raising
// allocates nothing, and neither does subscribing a small handler once the list has had room.
template <typename... Args>
class Signal {
public:
    using Handler = typename HandlerList<Args...>::Handler;
    using Token = SubscriptionToken;

    // Adds a handler; returns the token Unsubscribe takes. An empty handler is refused with 0.
    SubscriptionToken Subscribe(Handler handler) { return _handlers.Add(std::move(handler)); }
    // Removes the handler with this token; false when no handler has it.
    bool Unsubscribe(SubscriptionToken token) { return _handlers.Remove(token); }
    void Invoke(Args... args) const { _handlers.Raise(args...); }
    void Clear() { _handlers.Clear(); }
    // Makes room for `count` handlers, so that subscribing up to that many allocates nothing.
    void Reserve(std::size_t count) { _handlers.Reserve(count); }

    bool HasHandlers() const { return !_handlers.Empty(); }
    std::size_t HandlerCount() const { return _handlers.Count(); }

private:
    mutable HandlerList<Args...> _handlers;
};

} // namespace engine
