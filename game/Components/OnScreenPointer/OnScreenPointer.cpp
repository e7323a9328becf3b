/*
 * Keeps an arrow near the container's edge pointing at a target the player cannot see. Construct
 * supplies the target source and the updater and has to run before Start, which subscribes
 * OnRoundUpdate only once everything it needs is found. On a tick, CheckTarget may refresh
 * _currentTarget, PlacePointer projects it and moves the arrow, and the result decides whether the
 * visual is shown. Dispose ends the subscription.
 */
#include "game/Components/OnScreenPointer/OnScreenPointer.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/OnScreenPointer/IGetTarget.h"
#include "game/Components/Updater/IUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void OnScreenPointer::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &OnScreenPointer::Construct);
}

void OnScreenPointer::Construct(engine::Optional<IGetTarget> targetGetter, engine::WithId<IUpdater, UpdaterType::OnlyRound> updater) {
    _targetGetter = targetGetter.Get();
    _updater = updater.Get();
    // The raw interface pointer cannot tell whether the updater still exists, so its engine object
    // is kept as well for Dispose to ask.
    _updaterObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(_updater));
}

void OnScreenPointer::SetTarget(IGetTarget* targetGetter) { _targetGetter = targetGetter; }

void OnScreenPointer::Start() {
    _camera = engine::Ref<engine::Camera>(CameraHelper::MainCamera());
    _canvas = engine::Ref<engine::Canvas>(gameObject()->GetComponentInParent<engine::Canvas>());
    if (!_canvas) {
        engine::Log::Error("[OnScreenPointer] Canvas not found in parent hierarchy!");
        return;
    }
    if (!pointerContainer) {
        engine::Log::Error("[OnScreenPointer] The pointer container rectangle is not assigned; the pointer stays idle");
        return;
    }
    if (!_updater) {
        engine::Log::Error("[OnScreenPointer] There is no round updater; the pointer stays idle");
        return;
    }
    if (!movableTransform) movableTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (!movableTransform) {
        engine::Log::Error("[OnScreenPointer] No rectangle to move: {0} is not an interface object; the pointer stays idle", gameObject()->name());
        return;
    }
    // This default copies movableTransform, so it has to come after the lines that fill that one.
    if (!rotatableTransform) rotatableTransform = engine::Ref<engine::Transform>(movableTransform.Get());
    if (!pointerVisual) pointerVisual = engine::Ref<engine::GameObject>(gameObject());
    _updateToken = _updater->OnUpdate().Add([this] { OnRoundUpdate(); });
    // Counting from zero and not from the current time lets the first tick look for a target at
    // once if the game clock has already passed checkInterval.
    _lastCheckTime = 0.0;
    _isInitialized = true;
    SetVisualActive(false);
}

void OnScreenPointer::OnDestroy() { Dispose(); }

void OnScreenPointer::Dispose() {
    // The updater may be destroyed before this component, and then _updater must not be touched;
    // the liveness test comes before the call for that reason.
    if (_updateToken != 0 && _updater && _updaterObject.IsAlive()) _updater->OnUpdate().Remove(_updateToken);
    _updateToken = 0;
}

void OnScreenPointer::OnRoundUpdate() {
    if (!_isInitialized) return;
    const double now = engine::Time::time();
    // With an interval of 0.5, a check at 10.0 is followed by one on the first tick at or after
    // 10.5. An interval of 0 checks on every tick.
    if (now - _lastCheckTime >= static_cast<double>(checkInterval)) {
        _lastCheckTime = now;
        CheckTarget();
    }
    const engine::Transform* target = _currentTarget.Get();
    // A target whose snake went back to its pool (switched off) is no longer worth pointing at.
    if (target && !target->gameObject()->activeInHierarchy()) {
        _currentTarget = nullptr;
        target = nullptr;
    }
    // Placement runs on every tick, not just after a check, so the arrow follows a moving target
    // smoothly between checks.
    const bool placed = target && PlacePointer(*target);
    SetVisualActive(placed);
}

void OnScreenPointer::CheckTarget() {
    if (!_targetGetter) return;
    engine::Transform* target = _targetGetter->GetTarget();
    // A visible target is stored as null, which hides the arrow until a later check finds the
    // target out of view.
    if (target && IsInView(*target)) target = nullptr;
    _currentTarget = engine::Ref<engine::Transform>(target);
}

bool OnScreenPointer::IsInView(const engine::Transform& target) const {
    const engine::Camera* camera = CameraHelper::MainCamera();
    // Without a main camera nothing counts as seen, so the target is kept.
    if (!camera) return false;
    // The viewport test alone would see a target straight behind the camera at the centre.
    if (camera->WorldToViewportPoint(target.position()).z <= 0.0f) return false;
    return CameraHelper::IsObjectVisible(target, visibilityOffset);
}

// Looks the main camera up again when the stored reference is empty, so the pointer can recover
// after losing its camera.
engine::Camera* OnScreenPointer::ViewCamera() {
    if (!_camera) _camera = engine::Ref<engine::Camera>(CameraHelper::MainCamera());
    return _camera.Get();
}

bool OnScreenPointer::PlacePointer(const engine::Transform& target) {
    const engine::Camera* camera = ViewCamera();
    engine::RectTransform* container = pointerContainer.Get();
    engine::RectTransform* movable = movableTransform.Get();
    const engine::Canvas* canvas = _canvas.Get();
    if (!camera || !container || !movable || !canvas) return false;

    engine::Vector3 screen = camera->WorldToScreenPoint(target.position());
    // An orthographic projection does not mirror points behind the camera, so it is left alone.
    if (screen.z < 0.0f && !camera->orthographic()) {
        // Perspective projection mirrors what lies behind the camera through the screen's centre.
        screen.x = static_cast<float>(camera->pixelWidth()) - screen.x;
        // On a view of 1080 by 1920 pixels, a projected point at (300, 500) becomes (780, 1420).
        screen.y = static_cast<float>(camera->pixelHeight()) - screen.y;
    }
    engine::Vector2 local;
    if (!engine::RectTransform::ScreenPointToLocalPointInRectangle(*container, {screen.x, screen.y}, canvas->eventCamera(), local)) {
        return true; // the ray misses the container's plane: keep the arrow where it is
    }

    const engine::Rect area = container->rect();
    // A container 1080 wide with a distance of 50 gives 540 - 50 = 490. One only 80 wide would
    // give -10, which would throw the arrow to the wrong side, so the minimum of 10 applies.
    const float halfWidth = std::max(area.width * 0.5f - pointerDistanceFromEdge, MIN_HALF_EXTENT);
    const float halfHeight = std::max(area.height * 0.5f - pointerDistanceFromEdge, MIN_HALF_EXTENT);
    const float length = std::sqrt(local.x * local.x + local.y * local.y);
    if (length <= MIN_DIRECTION_LENGTH) return true; // no direction: the arrow stays
    const engine::Vector2 direction{local.x / length, local.y / length};
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    // Infinity takes an axis without movement out of the minimum below and avoids dividing by
    // zero. A unit direction cannot be zero on both axes, so k stays finite.
    const float kx = direction.x == 0.0f ? INFINITE : halfWidth / std::fabs(direction.x);
    const float ky = direction.y == 0.0f ? INFINITE : halfHeight / std::fabs(direction.y);
    // The smaller factor belongs to the border the ray meets first. With half extents 490 and 910
    // and direction (0.6, 0.8), kx is about 816.7 and ky 1137.5, so the arrow lands at about (490,
    // 653.3) on the right border.
    const float k = std::min(kx, ky);
    const engine::Vector2 position{direction.x * k, direction.y * k};
    movable->SetAnchoredPosition(position);
    RotatePointer(position);
    return true;
}

void OnScreenPointer::RotatePointer(const engine::Vector2& position) {
    engine::Transform* rotatable = rotatableTransform.Get();
    if (!rotateTowardsTarget || !rotatable) return;
    if (position.x == 0.0f && position.y == 0.0f) return;
    // atan2 measures from the x axis while the unturned arrow points up, hence the 90 degrees
    // taken off: (0, 910) gives 0, and (490, 0) gives -90, a quarter turn clockwise.
    const float angle = std::atan2(position.y, position.x) * engine::Mathf::RAD_TO_DEG - 90.0f;
    rotatable->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, angle));
}

void OnScreenPointer::SetVisualActive(bool active) {
    engine::GameObject* visual = pointerVisual.Get();
    // This is called on every tick, so SetActive runs only when the state really changes.
    if (visual && visual->activeSelf() != active) visual->SetActive(active);
}

} // namespace game
