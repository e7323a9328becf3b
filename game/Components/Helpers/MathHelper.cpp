/*
 * Stateless helpers for distances, grid sizes and offsets along an object's own axes.
 */
#include "game/Components/Helpers/MathHelper.h"

#include "engine/core/Transform.h"

namespace game {

float MathHelper::GetDistance(const engine::Vector3& start, const engine::Vector3& end, bool ignoreYAxis) {
    engine::Vector3 delta = end - start;
    if (ignoreYAxis) delta.y = 0.0f;
    return delta.Magnitude();
}

engine::Vector2Int MathHelper::GetMatrixDimensions(int items, bool preferHorizontal) {
    if (items <= 0) return {0, 0};
    int shortSide = 1;
    int longSide = items;
    // One to three items stay in a single line; from four on, the short side grows from 2 until
    // the grid is compact enough.
    if (items >= 4) {
        while (true) {
            ++shortSide;
            // Rounds up so that the cells always hold all items. For 20 items, 2 x 10 fails both
            // tests; then 3 x 7 passes, since 7 / 2 is 3 in whole numbers, leaving one cell empty.
            longSide = (items + shortSide - 1) / shortSide;
            if (shortSide >= longSide / 2) break;
            if (longSide <= 2 * shortSide) break;
        }
    }
    return preferHorizontal ? engine::Vector2Int{longSide, shortSide} : engine::Vector2Int{shortSide, longSide};
}

engine::Vector3 MathHelper::AddPositionRelativeToTransform(const engine::Transform* object, const engine::Vector3& offset) {
    if (!object) return offset;
    return object->position() + object->right() * offset.x + object->up() * offset.y + object->forward() * offset.z;
}

} // namespace game
