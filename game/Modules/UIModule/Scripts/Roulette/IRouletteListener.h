#pragma once

namespace game {

// The roulette's client: told the multiplier the roulette stopped on, or that the player declined.
class IRouletteListener {
public:
    virtual ~IRouletteListener() = default;
    virtual void OnGetResult(int boost) = 0;
    virtual void OnDecline() = 0;
};

} // namespace game
