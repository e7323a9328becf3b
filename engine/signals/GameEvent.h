#pragma once

#include "engine/assets/Asset.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {

// An event asset: a configuration asset that objects raise and listen to without knowing each
// other. GameEvent<> carries no payload; GameEvent<int> etc. carry one. Subscribers run
// synchronously in subscription order; (un)subscribing inside a call is safe (see Signal).
template <typename... Args>
class GameEvent : public Asset {
public:
    // Calls every subscriber now, in subscription order.
    void Raise(Args... args) const { _raised.Invoke(args...); }
    // Adds a subscriber; returns the token Unsubscribe takes.
    SubscriptionToken Subscribe(typename Signal<Args...>::Handler handler) { return _raised.Subscribe(std::move(handler)); }
    // Removes a subscriber; false when no subscriber has the token.
    bool Unsubscribe(SubscriptionToken token) { return _raised.Unsubscribe(token); }
    std::size_t SubscriberCount() const { return _raised.HandlerCount(); }

private:
    Signal<Args...> _raised;
};

using VoidEvent = GameEvent<>;
using IntEvent = GameEvent<int>;
using FloatEvent = GameEvent<float>;
using BoolEvent = GameEvent<bool>;
using StringEvent = GameEvent<const std::string&>;

} // namespace engine
