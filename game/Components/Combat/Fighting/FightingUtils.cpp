/*
 * Measures straight-line distance, optionally flattened: a delta of (3, 10, 4) gives 5 with
 * ignoreYAxis.
 */
#include "game/Components/Combat/Fighting/FightingUtils.h"

namespace game::Combat {

float FightingUtils::GetDistance(const engine::Vector3& start, const engine::Vector3& end, bool ignoreYAxis) {
    engine::Vector3 delta = end - start;
    if (ignoreYAxis) delta.y = 0.0f;
    return delta.Magnitude();
}

} // namespace game::Combat
