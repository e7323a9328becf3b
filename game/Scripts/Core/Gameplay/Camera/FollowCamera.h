#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

// The framing of a follow camera: how far from its target it stands along its view.
class FollowCameraFraming : public engine::Component {
public:
    float cameraDistance = 18.0f;

protected:
    bool WantsUpdate() const override { return false; }
};

// A virtual follow camera: it looks at `follow` along `rotation` from the framing's distance. It
// draws nothing itself; the camera brain on the main camera takes the pose of the live follow
// camera with the highest priority (the one enabled last among equals).
class FollowCamera : public engine::Component {
public:
    engine::Transform* follow = nullptr;
    // World rotation of the view (the boss duel turns it).
    engine::Quaternion rotation = engine::Quaternion::Euler(55.0f, 0.0f, 0.0f);
    float fieldOfView = 60.0f;
    int priority = 10;

    // The framing on this object (null when it has none).
    FollowCameraFraming* Framing() const;
    // The distance the framing sets (18 without a framing).
    float CameraDistance() const;
    // Where the view stands: the target's position moved back along the view by the distance.
    engine::Vector3 Position() const;
    // The live follow camera the brain uses, or null.
    static FollowCamera* Active();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    FollowCameraFraming* _framing = nullptr;
    std::uint64_t _enableOrder = 0;
};

// On the main camera: each frame, after every Update, puts the camera at the active follow
// camera's pose and field of view; keeps the last pose while none is live.
class CameraBrain : public engine::Component {
protected:
    void LateUpdate() override;
};

} // namespace game
