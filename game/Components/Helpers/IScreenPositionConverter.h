#pragma once

#include "engine/math/Vector3.h"

namespace game {

// World positions to positions on a canvas of a given size, measured from the canvas centre.
class IScreenPositionConverter {
public:
    virtual ~IScreenPositionConverter() = default;
    virtual engine::Vector2 ConvertToScreenPosition(const engine::Vector3& worldPosition, const engine::Vector2& canvasSize) = 0;
};

} // namespace game
