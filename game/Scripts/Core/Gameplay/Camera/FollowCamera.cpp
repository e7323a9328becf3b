/*
 * Keeps one shared list of the enabled follow cameras and copies the winner's view onto the main
 * camera. Enabling stamps a camera with a rising number and lists it, and disabling takes it out,
 * so Active() chooses among enabled cameras alone. The brain asks again each LateUpdate, so a
 * change of priority or target shows in the same frame.
 */
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace game {

namespace {

std::vector<FollowCamera*>& LiveCameras() {
    static std::vector<FollowCamera*> cameras;
    return cameras;
}

std::uint64_t& EnableCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

} // namespace

void FollowCamera::Awake() { _framing = gameObject()->GetComponent<FollowCameraFraming>(); }

// The lookup covers calls made before Awake has cached the framing.
FollowCameraFraming* FollowCamera::Framing() const { return _framing ? _framing : gameObject()->GetComponent<FollowCameraFraming>(); }

float FollowCamera::CameraDistance() const {
    const FollowCameraFraming* framing = Framing();
    return framing ? framing->cameraDistance : 18.0f;
}

engine::Vector3 FollowCamera::Position() const {
    const engine::Vector3 target = follow ? follow->position() : transform()->position();
    // With the default 55 degree pitch and a distance of 18, the view stands about 14.7 above the
    // target and 10.3 behind it.
    return target - rotation * engine::Vector3::forward() * CameraDistance();
}

void FollowCamera::OnEnable() {
    _enableOrder = ++EnableCounter();
    LiveCameras().push_back(this);
}

void FollowCamera::OnDisable() {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

FollowCamera* FollowCamera::Active() {
    FollowCamera* best = nullptr;
    for (FollowCamera* camera : LiveCameras()) {
        // Stamps are unique, so equal priorities never leave a tie.
        if (!best || camera->priority > best->priority || (camera->priority == best->priority && camera->_enableOrder > best->_enableOrder)) best = camera;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const FollowCamera* active = FollowCamera::Active();
    if (!active) return;
    transform()->SetPosition(active->Position());
    transform()->SetRotation(active->rotation);
    if (auto* camera = gameObject()->GetComponent<engine::Camera>()) camera->SetFieldOfView(active->fieldOfView);
}

} // namespace game
