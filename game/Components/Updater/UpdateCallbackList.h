#pragma once

#include "engine/signals/HandlerList.h"

#include <cstddef>
#include <utility>

namespace game {

// The ticks of an updater, on a HandlerList: callbacks run in the order they were added. Adding or
// removing while the list runs is safe: a removed tick is not called again in that run, an added
// one first runs on the next. Steady running allocates nothing.
class UpdateCallbackList {
public:
    using Tick = engine::HandlerList<>::Handler;
    using Token = engine::HandlerList<>::Token;

    // Adds a tick; returns the token Remove takes (never 0). An empty function is refused (0).
    Token Add(Tick tick) { return _ticks.Add(std::move(tick)); }
    // Removes the tick with this token; false when none has it.
    bool Remove(Token token) { return _ticks.Remove(token); }
    // Calls every tick once.
    void Invoke() { _ticks.Raise(); }
    void Clear() { _ticks.Clear(); }
    bool HasTicks() const { return !_ticks.Empty(); }
    std::size_t Count() const { return _ticks.Count(); }

private:
    engine::HandlerList<> _ticks;
};

} // namespace game
