#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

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
    // Forgets the cached camera (tests).
    static void ResetCache();
};

} // namespace game
