#pragma once

#include "engine/signals/Signal.h"

namespace engine {

// A Signal kept in a record that is copied (a configuration record copied into its runtime
// owner): subscriptions belong to the signal, not to its value, so a copy starts with none and
// assigning one leaves the target's own.
template <typename... Args>
class SignalField : public Signal<Args...> {
public:
    SignalField() = default;
    SignalField(const SignalField&) : Signal<Args...>() {}
    SignalField& operator=(const SignalField&) { return *this; }
};

} // namespace engine
