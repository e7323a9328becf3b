#pragma once

#include "engine/math/Vector3.h"

namespace game {

// What the stick forwarders need of an on-screen stick (fixed, floating or dynamic).
class IOnScreenStick {
public:
    virtual ~IOnScreenStick() = default;
    // The stick's direction, -1..1 per axis; (0, 0) at rest.
    virtual engine::Vector2 Direction() const = 0;
};

} // namespace game
