/*
 * Maps world points to viewport coordinates in two ways. ViewportProjector copies the matrix and
 * scales of one camera when built and computes from those copies; CameraHelper asks the live main
 * camera on each call, through a cached reference shared by its static methods.
 */
#include "game/Components/Helpers/CameraHelper.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace game {

namespace {

// The local static is created on first use, and returning it by reference lets MainCamera and
// ResetCache change the same cache.
engine::Ref<engine::Camera>& Cache() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

} // namespace

ViewportProjector::ViewportProjector(const engine::Camera* camera) {
    if (!camera) return;
    _hasCamera = true;
    _worldToCamera = camera->worldToCameraMatrix();
    _cameraPosition = camera->transform()->position();
    _orthographic = camera->orthographic();
    if (_orthographic) {
        _scaleY = camera->orthographicSize();
        _scaleX = _scaleY * camera->aspect();
    } else {
        // Half the view's height at distance 1. A field of view of 90 degrees gives tan(45) = 1,
        // and an aspect of 2 then makes _scaleX 2.
        _scaleY = std::tan(camera->fieldOfView() * 0.5f * engine::Mathf::DEG_TO_RAD);
        _scaleX = _scaleY * camera->aspect();
    }
}

engine::Vector2 ViewportProjector::Viewport(const engine::Vector3& world) const {
    if (!_hasCamera) return {};
    const engine::Vector3 local = _worldToCamera.MultiplyPoint3x4(world);
    // Dividing by the half extent gives -1..1 across the view, and x 0.5 + 0.5 shifts that to
    // 0..1: local.x 5 with _scaleX 10 becomes 0.75.
    if (_orthographic) return {local.x / _scaleX * 0.5f + 0.5f, local.y / _scaleY * 0.5f + 0.5f};
    // A point on the camera plane has no projection; keep it finite.
    const float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
    // The sign of z is kept, so a point behind the camera is mirrored and can still land inside
    // 0..1: with _scaleX 1, both x 1, z 4 and x -1, z -4 give 0.625.
    return {local.x / (z * _scaleX) * 0.5f + 0.5f, local.y / (z * _scaleY) * 0.5f + 0.5f};
}

bool ViewportProjector::IsVisible(const engine::Vector3& world, float offset) const {
    if (!_hasCamera) return false;
    const engine::Vector2 p = Viewport(world);
    // Both bounds are strict: offset 0 excludes points exactly on the edge, and an offset of 0.5
    // or more accepts nothing.
    return offset < p.x && p.x < 1.0f - offset && offset < p.y && p.y < 1.0f - offset;
}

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
    const engine::Camera* camera = MainCamera();
    if (!camera) return false;
    const engine::Vector3 p = camera->WorldToViewportPoint(worldPoint);
    return offset < p.x && p.x < 1.0f - offset && offset < p.y && p.y < 1.0f - offset;
}

bool CameraHelper::IsObjectVisible(const engine::Transform& object, float offset) { return IsObjectVisible(object.position(), offset); }

void CameraHelper::ResetCache() { Cache() = engine::Ref<engine::Camera>(); }

} // namespace game
