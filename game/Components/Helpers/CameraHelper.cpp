#include "game/Components/Helpers/CameraHelper.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

engine::Ref<engine::Camera>& Cache() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

} // namespace

engine::Camera* CameraHelper::MainCamera() {
    engine::Ref<engine::Camera>& cache = Cache();
    if (!cache.IsAlive()) cache = engine::Ref<engine::Camera>(engine::Camera::main());
    return cache.Get();
}

engine::Vector2 CameraHelper::GetScreenPercentage(const engine::Vector3& worldPoint) {
    const engine::Camera* camera = MainCamera();
    if (!camera) return {};
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPoint);
    return {viewport.x, viewport.y};
}

engine::Vector2 CameraHelper::GetScreenPercentage(const engine::Transform& object) { return GetScreenPercentage(object.position()); }

bool CameraHelper::IsObjectVisible(const engine::Vector3& worldPoint, float offset) {
    if (!MainCamera()) return false;
    const engine::Vector2 p = GetScreenPercentage(worldPoint);
    return offset < p.x && p.x < 1.0f - offset && offset < p.y && p.y < 1.0f - offset;
}

bool CameraHelper::IsObjectVisible(const engine::Transform& object, float offset) { return IsObjectVisible(object.position(), offset); }

void CameraHelper::ResetCache() { Cache() = engine::Ref<engine::Camera>(); }

} // namespace game
