/*
 * Picks the canvas scaler's weighting from the screen's shape and physical size. Awake finds the
 * scaler, then Start computes the weighting once and applies it if the scaler is still alive.
 * Without a scaler the weighting is still computed and kept.
 */
#include "game/Modules/Utils/CanvasMatchByDevice.h"


#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace game {

float CanvasMatchByDevice::DiagonalInches(int width, int height, float dpi) {
    // With a dpi of 0, 1200x900 counts as 4 by 3 inches, a diagonal of 5.
    const float guardedDpi = dpi > 0.0f ? dpi : FALLBACK_DPI;
    const float w = static_cast<float>(std::max(width, 0)) / guardedDpi;
    const float h = static_cast<float>(std::max(height, 0)) / guardedDpi;
    return std::sqrt(w * w + h * h);
}

float CanvasMatchByDevice::DeviceDiagonalSizeInInches() {
    const float inches = DiagonalInches(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
    engine::Log::Info("Getting device inches: {}", inches);
    return inches;
}

float CanvasMatchByDevice::MatchFor(int width, int height, float dpi) {
    const int smaller = std::min(width, height);
    if (smaller <= 0) return 0.0f;
    // Whole-number division gives 1 while the long side is under twice the short one: 2048x1536 at
    // 264 dpi is about 9.7 inches and yields 1.0, but 2400x1080 has ratio 2 and yields 0.0.
    const int ratio = std::max(width, height) / smaller;
    return ratio <= 1 && DiagonalInches(width, height, dpi) > LARGE_SCREEN_INCHES ? 1.0f : 0.0f;
}

void CanvasMatchByDevice::Awake() {
    _canvasScaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (!_canvasScaler.IsAlive()) engine::Log::Warning("[CanvasMatchByDevice] {} has no canvas scaler; nothing to set", name());
}

void CanvasMatchByDevice::Start() {
    DeviceDiagonalSizeInInches();
    _weighting = MatchFor(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
    if (engine::CanvasScaler* scaler = _canvasScaler.Get()) scaler->SetMatchWidthOrHeight(_weighting);
}

} // namespace game
