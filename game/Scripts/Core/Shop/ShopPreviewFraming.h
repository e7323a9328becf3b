#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

// Sits on the shop's orthographic preview camera, which looks straight down on a stage far from
// the lobby: every frame it is on, the camera is moved and zoomed so that the stage's focus
// shows in the middle of the screen's preview window, `viewHeight` world units tall, and the
// backdrop is fitted to exactly what the window shows.
class ShopPreviewFraming : public engine::Component {
public:
    engine::Ref<engine::RectTransform> window;
    engine::Ref<engine::Transform> focus;
    engine::Ref<engine::Transform> backdrop;
    float viewHeight = 5.0f;
    // How high above the focus the camera hangs.
    float cameraHeight = 20.0f;

    // Places the camera and the backdrop for the window's current place on the screen.
    void Frame();

protected:
    void Awake() override;
    void LateUpdate() override { Frame(); }

private:
    engine::Camera* _camera = nullptr;
};

} // namespace game
