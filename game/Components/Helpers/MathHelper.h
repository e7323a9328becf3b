#pragma once

#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// Small geometric helpers shared by the gameplay code.
class MathHelper {
public:
    // The distance between two points; with ignoreYAxis the height difference counts as 0.
    static float GetDistance(const engine::Vector3& start, const engine::Vector3& end, bool ignoreYAxis);
    // (columns, rows) for laying out `items` in a near-square grid whose long side is at most
    // about twice its short side; (0, 0) for no items. preferHorizontal puts the long side first.
    static engine::Vector2Int GetMatrixDimensions(int items, bool preferHorizontal);
    // a + (b - a) * t, t not clamped.
    static float LerpWithoutClamp(float a, float b, float t) { return a + (b - a) * t; }
    // The object's position moved by `offset` along its own right, up and forward axes; the
    // offset itself for no object.
    static engine::Vector3 AddPositionRelativeToTransform(const engine::Transform* object, const engine::Vector3& offset);
};

} // namespace game
