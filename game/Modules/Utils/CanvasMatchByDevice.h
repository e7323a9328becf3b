#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasScaler;
}

namespace game {


// Makes its object's canvas scaler scale by height on large screens that are not elongated
// (tablets, televisions: long side less than twice the short side, diagonal over 6.5 inches) and
// by width elsewhere (phones). Decides once, when it starts.
//
// Guarded where the screen reports nothing useful: a dpi of 0 or less counts as 300 (as
// ScreenHelper does), and a screen with a zero side scales by width.
class CanvasMatchByDevice : public engine::Component {
public:
    static constexpr float FALLBACK_DPI = 300.0f;
    static constexpr float LARGE_SCREEN_INCHES = 6.5f;

    // The screen's diagonal in inches from its pixel size and dpi (with the guards above); writes
    // "Getting device inches: <d>".
    static float DeviceDiagonalSizeInInches();
    // The weighting for a screen: 1 (by height) or 0 (by width).
    static float MatchFor(int width, int height, float dpi);

    // The weighting chosen at start (0 before).
    float weighting() const { return _weighting; }

protected:
    void Awake() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    static float DiagonalInches(int width, int height, float dpi);

    engine::Ref<engine::CanvasScaler> _canvasScaler;
    float _weighting = 0.0f;
};

} // namespace game
