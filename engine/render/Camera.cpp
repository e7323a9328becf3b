#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint64_t g_nextCameraIndex = 0;

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

} // namespace

Camera::Camera() : _creationIndex(g_nextCameraIndex++) {}

Camera::~Camera() { Unregister(); }

Camera* Camera::main() {
    for (Camera* camera : Registry()) {
        if (camera->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::SetDepth(float depth) {
    if (depth == _depth) return;
    const bool wasRegistered = _registered;
    Unregister();
    _depth = depth;
    if (wasRegistered) Register();
}

int Camera::pixelWidth() const { return _targetTexture ? _targetTexture->width() : std::max(1, Screen::width()); }
int Camera::pixelHeight() const { return _targetTexture ? _targetTexture->height() : std::max(1, Screen::height()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect();
        return Matrix4x4::Orthographic(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                       _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect(), _nearClipPlane, _farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect();
        return {local.x / halfWidth * 0.5f + 0.5f, local.y / _orthographicSize * 0.5f + 0.5f, local.z};
    }
    const float tanHalf = std::tan(_fieldOfView * 0.5f * DEG_TO_RAD);
    // A point on the camera plane has no projection; keep it finite.
    const float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
    const float ndcX = local.x / (z * tanHalf * aspect());
    const float ndcY = local.y / (z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (_orthographic) {
        local = {ndcX * _orthographicSize * aspect(), ndcY * _orthographicSize, viewport.z};
    } else {
        const float tanHalf = std::tan(_fieldOfView * 0.5f * DEG_TO_RAD);
        local = {ndcX * viewport.z * tanHalf * aspect(), ndcY * viewport.z * tanHalf, viewport.z};
    }
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    if (_orthographic) return Ray(nearPoint, transform()->forward());
    return Ray(nearPoint, nearPoint - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() { Register(); }
void Camera::OnDisable() { Unregister(); }

void Camera::Register() {
    if (_registered) return;
    auto& cameras = Registry();
    const auto position = std::upper_bound(cameras.begin(), cameras.end(), this, [](const Camera* a, const Camera* b) {
        return a->_depth != b->_depth ? a->_depth < b->_depth : a->_creationIndex < b->_creationIndex;
    });
    cameras.insert(position, this);
    _registered = true;
}

void Camera::Unregister() {
    if (!_registered) return;
    std::erase(Registry(), this);
    _registered = false;
}

} // namespace engine
