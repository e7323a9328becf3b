#pragma once

#include "game/Components/Helpers/IScreenPositionConverter.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace game {

// Pixels to centimetres and world positions to canvas positions, with the screen size, dpi and
// main camera of the moment it is built (it does not follow later changes).
class ScreenHelper : public IScreenPositionConverter {
public:
    static constexpr float PIXELS_TO_CENTIMETERS_RATIO = 2.54f; // centimetres per inch
    // Used when the screen reports no dpi (0 or less).
    static constexpr float FALLBACK_DPI = 300.0f;

    ScreenHelper();

    // pixels / dpi x 2.54.
    float ConvertToCentimeters(float pixels) const;
    engine::Vector2 ConvertToCentimeters(const engine::Vector2& pixels) const;
    // The world position's screen point relative to the screen's centre, scaled from screen
    // pixels to canvas units; (0, 0) (logged once) without a camera or with an empty screen.
    engine::Vector2 ConvertToScreenPosition(const engine::Vector3& worldPosition, const engine::Vector2& canvasSize) override;

    float dpi() const { return _dpi; }
    const engine::Vector2& screenSize() const { return _screenSize; }

private:
    engine::Vector2 _screenSize;
    float _dpi = FALLBACK_DPI;
    engine::Ref<engine::Camera> _camera;
};

} // namespace game
