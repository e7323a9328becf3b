#pragma once

namespace game {

// An item animation that screens start when they have finished showing and stop when they have
// finished hiding (through AutoPlayAnimItem).
class IAnimationPlayer {
public:
    virtual ~IAnimationPlayer() = default;
    virtual void Play() = 0;
    virtual void Stop() = 0;
};

} // namespace game
