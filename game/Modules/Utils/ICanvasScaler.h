#pragma once

namespace game {

// What CanvasMatchByDevice sets on its object's canvas scaler: the weighting between scaling
// by width (0) and by height (1).
class ICanvasScaler {
public:
    virtual ~ICanvasScaler() = default;
    virtual float matchWidthOrHeight() const = 0;
    virtual void SetMatchWidthOrHeight(float weighting) = 0;
};

} // namespace game
