/*
 * Turns its object to face the camera that was the main one at Awake; a later change of main
 * camera is not followed.
 */
#include "game/Components/Helpers/LookAtCamera.h"

#include "game/Components/Helpers/CameraHelper.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void LookAtCamera::Awake() { _mainCamera = engine::Ref<engine::Camera>(CameraHelper::MainCamera()); }

void LookAtCamera::LateUpdate() {
    const engine::Camera* camera = _mainCamera.Get();
    if (!camera) return;
    const engine::Vector3 toCamera = camera->transform()->position() - transform()->position();
    // At practically the same position there is no direction to look in, so the rotation is left
    // alone. The limit is a squared length: 1e-12 means a distance of 1e-6.
    if (toCamera.SqrMagnitude() < 1e-12f) return;
    transform()->SetRotation(engine::Quaternion::LookRotation(toCamera, camera->transform()->up()));
}

} // namespace game
