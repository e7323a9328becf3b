#pragma once

#include "engine/math/Vector3.h"

namespace game::Combat {

// Where homing projectiles fly to.
class ICenterProvider {
public:
    virtual ~ICenterProvider() = default;
    // The world-space centre of the target.
    virtual engine::Vector3 GetCenter() const = 0;
};

} // namespace game::Combat
