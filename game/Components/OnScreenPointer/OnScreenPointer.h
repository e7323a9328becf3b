#pragma once

#include "game/Components/Updater/UpdateCallbackList.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class IGetTarget;
class IUpdater;

// An arrow at the edge of the screen towards a target that is out of view. Every checkInterval
// seconds it asks its target source for a target and drops it when the target is well inside the
// view; on every tick of the round updater it puts the arrow on the border of the container's
// rectangle inset by pointerDistanceFromEdge, on the ray from the container's pivot towards the
// target's screen position, and turns the arrow's up towards it. A target behind the camera points
// the way it lies (its mirrored projection is undone) and never counts as in view. Works from
// the round updater, so it idles outside a round and keeps working while its own object is hidden.
class OnScreenPointer : public engine::Component, public engine::IDisposable {
public:
    // Half extents of the inset rectangle never go below this.
    static constexpr float MIN_HALF_EXTENT = 10.0f;
    // A screen offset this short gives no direction: the arrow stays where it was.
    static constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

    // Configuration.
    // Seconds between two target checks.
    float checkInterval = 0.5f;
    // The viewport margin inside which a target counts as in view.
    float visibilityOffset = 0.1f;
    // Canvas units between the container's edge and the arrow.
    float pointerDistanceFromEdge = 50.0f;
    bool rotateTowardsTarget = true;
    // References.
    // The rectangle the arrow moves in (required).
    engine::Ref<engine::RectTransform> pointerContainer;
    // The rectangle that is moved; this object's own when empty.
    engine::Ref<engine::RectTransform> movableTransform;
    // The transform that is turned; the movable one when empty.
    engine::Ref<engine::Transform> rotatableTransform;
    // The object shown while there is a target; this object when empty.
    engine::Ref<engine::GameObject> pointerVisual;

    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;
    // Injection: the target source (optional) and the round updater.
    void Construct(engine::Optional<IGetTarget> targetGetter, engine::WithId<IUpdater, UpdaterType::OnlyRound> updater);
    // Replaces the target source (null: no target from the next check on).
    void SetTarget(IGetTarget* targetGetter);
    // Stops listening to the updater; runs when the component is destroyed. Safe to call twice.
    void Dispose() override;

    bool IsInitialized() const { return _isInitialized; }
    // The target the arrow follows, or null.
    engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }

protected:
    // Takes the main camera and the canvas above, fills the empty references, joins the round
    // updater and hides the arrow; logs and stays idle without a canvas or a container.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnRoundUpdate();
    void CheckTarget();
    bool IsInView(const engine::Transform& target) const;
    // Places and turns the arrow; false when there is no camera to project with.
    bool PlacePointer(const engine::Transform& target);
    void RotatePointer(const engine::Vector2& position);
    void SetVisualActive(bool active);
    engine::Camera* ViewCamera();

    IGetTarget* _targetGetter = nullptr;
    IUpdater* _updater = nullptr;
    // Whether the updater is still alive when we leave it.
    engine::Ref<engine::Object> _updaterObject;
    UpdateCallbackList::Token _updateToken = 0;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Transform> _currentTarget;
    double _lastCheckTime = 0.0;
    bool _isInitialized = false;
};

} // namespace game
