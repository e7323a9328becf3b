#pragma once

#include "engine/math/Vector3.h"

namespace game::Combat {

// Distance helpers of the fighting components.
class FightingUtils {
public:
    // The distance between the points; with ignoreYAxis, measured in the horizontal plane.
    static float GetDistance(const engine::Vector3& start, const engine::Vector3& end, bool ignoreYAxis);
};

} // namespace game::Combat
