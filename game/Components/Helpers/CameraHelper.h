#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

// A camera's world-to-viewport mapping taken once, so that many points are mapped without asking
// the camera for its matrices each time; it answers as Camera::WorldToViewportPoint does for the
// camera as it stood when it was taken.
class ViewportProjector {
public:
    // Without a camera every point maps to (0, 0) and none is visible.
    explicit ViewportProjector(const engine::Camera* camera);

    bool HasCamera() const { return _hasCamera; }
    engine::Vector2 Viewport(const engine::Vector3& world) const;
    // offset < x < 1 - offset and offset < y < 1 - offset, as CameraHelper::IsObjectVisible.
    bool IsVisible(const engine::Vector3& world, float offset) const;
    // The camera's world position.
    const engine::Vector3& CameraPosition() const { return _cameraPosition; }
    // The mapping Viewport applies: world to camera space, then x / (z x ScaleX) (x / ScaleX when
    // orthographic), and the same for y.
    const engine::Matrix4x4& WorldToCamera() const { return _worldToCamera; }
    bool Orthographic() const { return _orthographic; }
    float ScaleX() const { return _scaleX; }
    float ScaleY() const { return _scaleY; }

private:
    engine::Matrix4x4 _worldToCamera;
    engine::Vector3 _cameraPosition;
    bool _hasCamera = false;
    bool _orthographic = false;
    // Orthographic: the half extents; perspective: tan(fov / 2) x aspect and tan(fov / 2).
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

// The main camera, cached, and whether positions lie inside its view.
class CameraHelper {
public:
    // The cached main camera, looked up again when the cache is empty or its camera was
    // destroyed; null when the scene has none.
    static engine::Camera* MainCamera();
    // The position's viewport coordinates in the main camera (0..1 across the view, (0, 0) at
    // the bottom left); (0, 0) without a main camera.
    static engine::Vector2 GetScreenPercentage(const engine::Vector3& worldPoint);
    static engine::Vector2 GetScreenPercentage(const engine::Transform& object);
    // True exactly when offset < x < 1 - offset and offset < y < 1 - offset (depth ignored); a
    // negative offset widens the area past the screen's edges. False without a main camera.
    static bool IsObjectVisible(const engine::Vector3& worldPoint, float offset);
    static bool IsObjectVisible(const engine::Transform& object, float offset);

private:
    friend struct CameraHelperTestAccess;

    // Forgets the cached camera (a run never needs to: a destroyed camera is looked up again).
    static void ResetCache();
};

} // namespace game
