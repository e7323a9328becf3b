#pragma once

#include "engine/signals/Signal.h"

namespace game {

// The events of a snake's components: a Signal with room for one handler from the start, so that
// a pooled object's first subscription during play allocates nothing.
template <typename... Args>
class SnakeEvent : public engine::Signal<Args...> {
public:
    SnakeEvent() { this->Reserve(1); }
};

} // namespace game
