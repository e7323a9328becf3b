/*
 * Converts pixels to centimetres and world points to canvas positions, using screen values
 * captured by the constructor. The camera is held by a reference that is checked again on each
 * conversion, as it may be destroyed in the meantime.
 */
#include "game/Components/Helpers/ScreenHelper.h"

#include "game/Components/Helpers/CameraHelper.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

ScreenHelper::ScreenHelper()
    : _screenSize(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
      _dpi(engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : FALLBACK_DPI),
      _camera(CameraHelper::MainCamera()) {}

float ScreenHelper::ConvertToCentimeters(float pixels) const { return pixels / _dpi * PIXELS_TO_CENTIMETERS_RATIO; }

engine::Vector2 ScreenHelper::ConvertToCentimeters(const engine::Vector2& pixels) const {
    return {ConvertToCentimeters(pixels.x), ConvertToCentimeters(pixels.y)};
}

engine::Vector2 ScreenHelper::ConvertToScreenPosition(const engine::Vector3& worldPosition, const engine::Vector2& canvasSize) {
    const engine::Camera* camera = _camera.Get();
    // The size tests also protect the divisions by _screenSize below.
    if (!camera || _screenSize.x <= 0.0f || _screenSize.y <= 0.0f) {
        engine::Log::Warning("[ScreenHelper] No camera or an empty screen; the position is the canvas centre");
        return {};
    }
    const engine::Vector3 s = camera->WorldToScreenPoint(worldPosition);
    // Moves the origin to the screen's centre, then scales. On a screen 1920 wide with a canvas
    // 960 wide, s.x 1440 gives 960 / 1920 x (1440 - 960) = 240.
    return {canvasSize.x / _screenSize.x * (s.x - _screenSize.x * 0.5f), canvasSize.y / _screenSize.y * (s.y - _screenSize.y * 0.5f)};
}

} // namespace game
