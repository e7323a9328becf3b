#pragma once

namespace game {

// A snake component that its controller switches on and off.
class IStateChangeable {
public:
    virtual ~IStateChangeable() = default;
    // On: the component does its per-frame work; off: it stays idle.
    virtual void SetState(bool state) = 0;
};

} // namespace game
