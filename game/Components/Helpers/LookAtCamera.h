#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps its object turned towards the main camera (taken when it wakes), with the camera's up as
// its up; nothing once that camera is gone.
class LookAtCamera : public engine::Component {
protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> _mainCamera;
};

} // namespace game
