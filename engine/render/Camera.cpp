/*
 * Keeps a depth-sorted list of the enabled cameras and converts points between world, viewport and
 * screen space. Enabling a camera puts it in the shared list, and disabling or destroying it takes
 * it out, so the list order is the draw order. The conversions read their matrices, pose and
 * aspect from View(), which rebuilds them when an input has changed. Screen points go through
 * viewport space in both directions, so the projection arithmetic lives only in the two
 * viewport/world functions.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Holds plain pointers and owns nothing, so a camera must leave the list before it dies. The
// vector is built on first use, which makes it ready for whichever camera registers first.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

std::uint64_t g_nextCameraIndex = 0;

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

} // namespace

// The index is never reused, so it settles ties between equal depths the same way however often a
// camera is switched off and on.
Camera::Camera() : _creationIndex(g_nextCameraIndex++) {}

Camera::~Camera() { Unregister(); }

// The list is sorted, so when several enabled cameras carry the tag, the one with the lowest depth
// wins.
Camera* Camera::main() {
    for (Camera* camera : Registry()) {
        if (camera->gameObject()->CompareTag(MAIN_CAMERA_TAG)) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

// Depth is part of the sort key, so the camera leaves the list before the value changes and is
// inserted again afterwards. A disabled camera just stores the new depth. This edits the list
// AllCameras() returns, so do not call it while looping over that list.
void Camera::SetDepth(float depth) {
    if (depth == _depth) return;
    const bool wasRegistered = _registered;
    Unregister();
    _depth = depth;
    if (wasRegistered) Register();
}

// A screen size of 0 is raised to 1 so that aspect() and the screen conversions do not divide by
// zero.
int Camera::pixelWidth() const { return _targetTexture ? _targetTexture->width() : std::max(1, Screen::width()); }
int Camera::pixelHeight() const { return _targetTexture ? _targetTexture->height() : std::max(1, Screen::height()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// The setters do not invalidate anything; instead each input is compared with the copy stored at
// the last rebuild. A new setting that affects the projection must be added both to this
// comparison and to the copies below.
const Camera::ViewCache& Camera::View() const {
    const Transform* t = transform();
    const std::uint64_t worldVersion = t->worldVersion();
    const int width = pixelWidth();
    const int height = pixelHeight();
    ViewCache& view = _view;
    if (view.valid && view.worldVersion == worldVersion && view.width == width && view.height == height &&
        view.fieldOfView == _fieldOfView && view.nearClipPlane == _nearClipPlane && view.farClipPlane == _farClipPlane &&
        view.orthographic == _orthographic && view.orthographicSize == _orthographicSize) {
        return view;
    }
    view.valid = true;
    view.worldVersion = worldVersion;
    view.width = width;
    view.height = height;
    view.fieldOfView = _fieldOfView;
    view.nearClipPlane = _nearClipPlane;
    view.farClipPlane = _farClipPlane;
    view.orthographic = _orthographic;
    view.orthographicSize = _orthographicSize;
    view.aspect = static_cast<float>(width) / static_cast<float>(height);
    view.tanHalfFieldOfView = std::tan(_fieldOfView * 0.5f * DEG_TO_RAD);
    view.position = t->position();
    view.rotation = t->rotation();
    // Uses unit scale rather than the transform's own, so that z in camera space stays a distance
    // in world units.
    view.worldToCamera = Matrix4x4::TRS(view.position, view.rotation, Vector3::one()).Inverse();
    if (_orthographic) {
        const float halfWidth = _orthographicSize * view.aspect;
        view.projection = Matrix4x4::Orthographic(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClipPlane,
                                                  _farClipPlane);
    } else {
        view.projection = Matrix4x4::Perspective(_fieldOfView, view.aspect, _nearClipPlane, _farClipPlane);
    }
    return view;
}

// With a 90 degree field of view (tanHalf 1) and aspect 2, a camera-space point (5, 0, 10) gives
// ndcX = 5 / (10 * 1 * 2) = 0.25, so viewport x is 0.625. The returned z is the unclamped
// distance; check that it is positive, because points behind the camera also get x and y values,
// mirrored.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const ViewCache& view = View();
    const Vector3 local = view.worldToCamera.MultiplyPoint3x4(world);
    if (_orthographic) {
        const float halfWidth = _orthographicSize * view.aspect;
        return {local.x / halfWidth * 0.5f + 0.5f, local.y / _orthographicSize * 0.5f + 0.5f, local.z};
    }
    const float tanHalf = view.tanHalfFieldOfView;
    // A point on the camera plane has no projection; keep it finite.
    const float z = std::fabs(local.z) < 1e-6f ? (local.z < 0.0f ? -1e-6f : 1e-6f) : local.z;
    const float ndcX = local.x / (z * tanHalf * view.aspect);
    const float ndcY = local.y / (z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const ViewCache& view = View();
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    Vector3 local;
    if (_orthographic) {
        local = {ndcX * _orthographicSize * view.aspect, ndcY * _orthographicSize, viewport.z};
    } else {
        const float tanHalf = view.tanHalfFieldOfView;
        local = {ndcX * viewport.z * tanHalf * view.aspect, ndcY * viewport.z * tanHalf, viewport.z};
    }
    return view.position + view.rotation * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

// The z passed in is ignored; the ray starts on the near plane. In perspective its direction comes
// from the eye to that start point, so the near distance must not be zero.
Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
    const ViewCache& view = View();
    if (_orthographic) return Ray(nearPoint, view.rotation * Vector3::forward());
    return Ray(nearPoint, nearPoint - view.position);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::OnEnable() { Register(); }
void Camera::OnDisable() { Unregister(); }

// Inserts at the sorted place instead of appending. With A and B at depth 0 and C at depth 1,
// created in that order, B returns between A and C after being re-enabled.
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
