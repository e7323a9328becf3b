#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A view of the scene from its object's transform, looking along the object's forward (+z) with
// its up (+y). Perspective (vertical field of view in degrees) or orthographic (half the view's
// height in world units). Draws to the screen, or into a RenderTexture when it has one; cameras
// draw in ascending depth, so a higher depth draws over a lower one.
//
// Coordinates: viewport (0,0) is the bottom-left corner and (1,1) the top-right; screen points
// are pixels from the bottom-left; the z of a viewport or screen point is the distance in front
// of the camera along its forward, in world units.
class Camera : public Component {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    Camera();
    ~Camera() override;

    // The first active and enabled camera whose object is tagged "MainCamera", or null.
    static Camera* main();
    // Every active and enabled camera, in ascending depth (then creation order).
    static const std::vector<Camera*>& AllCameras();

    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float farClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float halfHeight) { _orthographicSize = halfHeight; }
    float depth() const { return _depth; }
    // Re-sorts the cameras at once.
    void SetDepth(float depth);
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    const Color& backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }
    // Layers this camera draws, one bit per layer (all by default).
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    // The target drawn into instead of the screen, or null.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }

    // The size of what the camera draws into: its target texture, else the screen.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to camera space (x right, y up, +z forward, no scale).
    const Matrix4x4& worldToCameraMatrix() const { return View().worldToCamera; }
    // Camera space to GL clip space.
    const Matrix4x4& projectionMatrix() const { return View().projection; }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The world point at viewport (x, y) and z units in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The ray from the near plane through the point (perspective: away from the eye; orthographic:
    // along forward).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    // What the point conversions need, made once from the camera's pose, projection settings and
    // target size, and made again only when one of them has changed.
    struct ViewCache {
        bool valid = false;
        std::uint64_t worldVersion = 0;
        float fieldOfView = 0.0f;
        float nearClipPlane = 0.0f;
        float farClipPlane = 0.0f;
        float orthographicSize = 0.0f;
        bool orthographic = false;
        int width = 0;
        int height = 0;
        float aspect = 1.0f;
        float tanHalfFieldOfView = 0.0f;
        Vector3 position;
        Quaternion rotation;
        Matrix4x4 worldToCamera;
        Matrix4x4 projection;
    };

    const ViewCache& View() const;
    void Register();
    void Unregister();

    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    Color _backgroundColor = Color(0.19f, 0.3f, 0.47f, 1.0f);
    std::uint32_t _cullingMask = 0xFFFFFFFFu;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::uint64_t _creationIndex = 0;
    bool _registered = false;
    mutable ViewCache _view;
};

} // namespace engine
