#pragma once

#include <cstdint>
#include <functional>

namespace game {

// A source of per-frame callbacks, as the scene updaters give (the round updater is bound with
// the id "OnlyRound"). The sound runner listens to the round one.
class IUpdateCallbacks {
public:
    virtual ~IUpdateCallbacks() = default;
    // Calls `callback` every frame the source runs; returns the token RemoveCallback takes.
    virtual std::uint64_t AddCallback(std::function<void()> callback) = 0;
    virtual void RemoveCallback(std::uint64_t token) = 0;
};

} // namespace game
