#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Scales a screen-space canvas with the screen: a constant factor, or the factor that maps a
// reference resolution onto the screen, matching the width (0), the height (1) or a blend of the
// two in log space; Expand and Shrink fit the whole reference inside or over the screen.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; }
    float scaleFactor() const { return _scaleFactor; }
    // Below 0.01 counts as 0.01.
    void SetScaleFactor(float value) { _scaleFactor = value < 0.01f ? 0.01f : value; }
    Vector2 referenceResolution() const { return _referenceResolution; }
    // Each side at least 1.
    void SetReferenceResolution(const Vector2& value);
    ScreenMatchMode screenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) { _screenMatchMode = mode; }
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float value);

    // The factor for a screen of this size in pixels.
    float ScaleFactorFor(const Vector2& screenSize) const;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    Vector2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
};

} // namespace engine
