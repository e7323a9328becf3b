/*
 * Turns the preview window's pixel rectangle into an orthographic size, a camera position and a
 * backdrop scale, all through one units-per-pixel factor.
 */
#include "game/Scripts/Core/Shop/ShopPreviewFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

// The plane mesh is 10 units on a side.
constexpr float PLANE_SIZE = 10.0f;

} // namespace

void ShopPreviewFraming::Awake() { _camera = gameObject()->GetComponent<engine::Camera>(); }

void ShopPreviewFraming::Frame() {
    engine::RectTransform* frame = window.Get();
    engine::Transform* target = focus.Get();
    if (!_camera || !_camera->enabled() || !frame || !target) return;
    const auto corners = frame->GetWorldCorners();
    const float pixelWidth = corners[2].x - corners[0].x;
    const float pixelHeight = corners[2].y - corners[0].y;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // A window or screen without height would cause a division by zero or a zero-sized view, so
    // the last placement is kept.
    if (pixelHeight <= 0.0f || screenHeight <= 0.0f) return;
    // For example, 5 units over a 500 pixel window give 0.01 units per pixel.
    const float unitsPerPixel = viewHeight / pixelHeight;
    // Orthographic size is half the visible height: a 1000 pixel screen at 0.01 gives 5.
    _camera->SetOrthographicSize(screenHeight * unitsPerPixel * 0.5f);
    // The window's middle, in world units from the screen's middle along the camera's axes.
    const float right = ((corners[0].x + corners[2].x) * 0.5f - screenWidth * 0.5f) * unitsPerPixel;
    const float up = ((corners[0].y + corners[2].y) * 0.5f - screenHeight * 0.5f) * unitsPerPixel;
    engine::Transform* self = transform();
    // The camera moves opposite to the window's offset: a window 200 pixels right of the middle
    // moves it 2 units left, so the focus appears to the right.
    self->SetPosition(target->position() + engine::Vector3::up() * cameraHeight - self->right() * right - self->up() * up);
    if (engine::Transform* floor = backdrop.Get()) {
        floor->SetPosition(target->position());
        floor->SetLocalScale({pixelWidth * unitsPerPixel / PLANE_SIZE, 1.0f, viewHeight / PLANE_SIZE});
    }
}

} // namespace game
