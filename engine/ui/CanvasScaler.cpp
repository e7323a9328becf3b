/*
 * Works out how many screen pixels one canvas unit takes, from a fixed factor or from the screen's
 * size against the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::SetReferenceResolution(const Vector2& value) { _referenceResolution = {std::max(value.x, 1.0f), std::max(value.y, 1.0f)}; }

void CanvasScaler::SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = Mathf::Clamp01(value); }

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    // An empty screen would give a zero ratio, whose logarithm is minus infinity.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    const float widthRatio = screenSize.x / _referenceResolution.x;
    const float heightRatio = screenSize.y / _referenceResolution.y;
    switch (_screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give
    // 0 and so a factor of 1, where a plain average would give 1.25.
    const float logWeighted = Mathf::LerpUnclamped(std::log2(widthRatio), std::log2(heightRatio), _matchWidthOrHeight);
    return std::pow(2.0f, logWeighted);
}

} // namespace engine
