/*
 * Runs one food piece through its lives: Initialize resets it for reuse, BeginEating and EndEating
 * bracket the eating, and the look setters tilt it, scale its outline and fade its shadow. Tilt
 * and outline scale are written only when they differ from the last value applied, so calling the
 * setters every frame is cheap. What is drawn depends on two flags together, the visibility last
 * set and whether the shadow is on. While the piece has grid data, moves and outside visibility
 * changes are reported there by slot, except for changes that come from tilting.
 */
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"

#include "game/Components/Helpers/CameraHelper.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Food/FoodGridData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Linear from range.x at t 0 to range.y at t 1; (10, 60) at 0.5 gives 35. A range with x above y
// simply runs downwards.
float Blend(const engine::Vector2& range, float t) { return range.x + t * (range.y - range.x); }

// Euler (degrees, 0, 0), made as Euler makes it to the last bit, with its two turns of 0 degrees
// worked out once instead of for every tilt.
engine::Quaternion TiltRotation(float degrees) {
    static const engine::Quaternion noYaw = engine::Quaternion::AngleAxis(0.0f, engine::Vector3::up());
    static const engine::Quaternion noRoll = engine::Quaternion::AngleAxis(0.0f, engine::Vector3::forward());
    return noYaw * engine::Quaternion::AngleAxis(degrees, engine::Vector3::right()) * noRoll;
}

} // namespace

void FoodPiece::Awake() {
    if (!_collider) _collider = gameObject()->GetComponent<engine::SphereCollider>();
    _ignoredSnakes.reserve(IGNORED_CAPACITY);
}

// May follow OnDestroy; LeaveGrid clears the grid pointer, so the second call does nothing.
FoodPiece::~FoodPiece() { LeaveGrid(); }

void FoodPiece::OnEnable() {
    // Guards against registering twice, which the single RemoveListener in OnDisable would not
    // undo. A disabled piece does not listen, so its moves are not reported.
    if (_listening) return;
    transform()->AddListener(this);
    _listening = true;
}

void FoodPiece::OnDisable() {
    if (_listening) transform()->RemoveListener(this);
    _listening = false;
}

void FoodPiece::OnDestroy() { LeaveGrid(); }

void FoodPiece::LeaveGrid() {
    if (_gridData) _gridData->Forget(_slot);
    _gridData = nullptr;
}

void FoodPiece::OnWorldStale() {
    if (_gridData && !_tilting) _gridData->Moved(_slot);
}

void FoodPiece::Tilt(float degrees) {
    // The flag has to span the rotation write, because OnWorldStale checks it to tell a turn from
    // a move. Without it every tilted piece would be reported as moved.
    _tilting = true;
    transform()->SetRotation(TiltRotation(degrees));
    _tilting = false;
    // The transform tells of a change only when its pose was known before: reading it now keeps
    // a later move from passing unnoticed.
    (void)transform()->position();
}

// The old jump is stopped before anything else so it cannot carry the piece on into its new life.
// The base scale must be stored before SetColliderRadius, which divides by it. _shadowOn is not
// reset: a piece whose shadow was faded out starts its next life without one.
void FoodPiece::Initialize(FoodPieceConfig* config, float baseScore, float baseScale, bool passivePiece,
                           std::span<SnakeController* const> ignoredSnakes) {
    KillJump();
    ResetEating();
    _config = config;
    _baseScore = baseScore;
    _baseScale = baseScale;
    _passivePiece = passivePiece;
    // NaN compares unequal to everything, so the next tilt and outline scale are written whatever
    // their value.
    _appliedTilt = _appliedOutlineScale = std::numeric_limits<float>::quiet_NaN();
    _renderersMatch = false;
    transform()->SetLocalScale(engine::Vector3::one() * baseScale);
    if (config) {
        if (modelRenderer) modelRenderer->SetColor("_BaseColor", config->color);
        if (outlineRenderer) outlineRenderer->SetColor("_BaseColor", config->outlineColor);
    }
    _ignoredSnakes.assign(ignoredSnakes.begin(), ignoredSnakes.end());
    SetColliderRadius();
    SetVisualScale(1.0f);
    SetRenderingState(true);
}

bool FoodPiece::Ignores(const SnakeController* snake) const {
    return std::find(_ignoredSnakes.begin(), _ignoredSnakes.end(), snake) != _ignoredSnakes.end();
}

bool FoodPiece::BeginEating(SnakeController* snake) {
    // A refusal here returns before KillJump, so a thrown piece keeps flying past the snake that
    // may not eat it.
    if (IsBeingEaten() || Ignores(snake)) return false;
    KillJump();
    return BaseCollectable::BeginEating(snake);
}

void FoodPiece::EndEating() {
    // A second call finds the piece no longer being eaten and raises nothing, so one meal is
    // announced once.
    if (!IsBeingEaten()) return;
    // Cleared first: an OnEaten handler may start the piece's next life at once.
    ResetEating();
    OnEaten.Invoke(this);
    OnCollected.Invoke(this);
}

const engine::Gradient& FoodPiece::EatingGradient() const { return _config ? _config->gradient : defaultGradient; }

void FoodPiece::SetColliderRadius() {
    // The radius is in local units and the object's scale multiplies it, so the extra distance is
    // divided by that scale first. With 0.5 extra at base scale 2 the local radius is 0.75, which
    // is 1.5 in the world. A scale of zero or less keeps the previous radius.
    if (_collider && _baseScale > 0.0f) _collider->SetRadius(additionalColliderRadiusDistance / _baseScale + 0.5f);
}

void FoodPiece::SetVisualScale(float scale) {
    if (modelRenderer) modelRenderer->transform()->SetLocalScale(engine::Vector3::one() * scale);
}

void FoodPiece::SetRenderingState(bool visible) {
    ApplyRenderingState(visible);
    // Told even when the state was already the same, since ApplyRenderingState returns early
    // without saying so.
    if (_gridData) _gridData->StateSetOutside(_slot);
}

void FoodPiece::ApplyRenderingState(bool visible) {
    // Most pieces keep their state from one check to the next.
    if (_renderersMatch && visible == _isVisible) return;
    _renderersMatch = true;
    _isVisible = visible;
    for (engine::MeshRenderer* renderer : allRenderers) {
        // A shadow switched off by the far look stays off.
        const bool on = visible && (renderer != shadowRenderer || _shadowOn);
        if (renderer && renderer->enabled() != on) renderer->SetEnabled(on);
    }
}

void FoodPiece::JumpToPosition(const engine::Vector3& target, float height, float duration) {
    // Two jump tweens at once would both write the transform.
    KillJump();
    _jumpTween = engine::Tweens::Jump(transform(), target, height, 2, duration);
    _jumpTween->SetLink(gameObject());
}

void FoodPiece::SetFakeRotation(const engine::Vector2& viewportPosition) {
    // The clamp keeps the tilt inside its range when the curve or the viewport height goes beyond
    // 0..1. With a linear curve and angles (0, 30), a piece at height 0.5 tilts 15 degrees.
    const float t = std::clamp(fakeRotationCurve.Evaluate(viewportPosition.y), 0.0f, 1.0f);
    const float tilt = Blend(fakeRotationAngle, t);
    if (tilt == _appliedTilt) return;
    _appliedTilt = tilt;
    Tilt(tilt);
}

void FoodPiece::UpdateOutlineScale() {
    engine::Camera* camera = CameraHelper::MainCamera();
    if (!camera) return;
    UpdateOutlineScale(camera->transform()->position().y);
}

void FoodPiece::UpdateOutlineScale(float cameraHeight) { UpdateOutlineScale(cameraHeight, transform()->position().y); }

void FoodPiece::UpdateOutlineScale(float cameraHeight, float pieceHeight) {
    // Only the height difference counts, and a camera below the piece is treated like one above.
    // With range 10..60, a camera at 36 and a piece at 1 are 35 apart, so t is 0.5.
    const float distance = std::fabs(cameraHeight - pieceHeight);
    float t = 0.0f;
    // Equal ends would divide by zero; t then stays 0 and outlineScaleRange.x is used.
    if (cameraDistanceRange.x != cameraDistanceRange.y) {
        t = std::clamp((distance - cameraDistanceRange.x) / (cameraDistanceRange.y - cameraDistanceRange.x), 0.0f, 1.0f);
    }
    const float scale = Blend(outlineScaleRange, t);
    if (scale == _appliedOutlineScale) return;
    _appliedOutlineScale = scale;
    for (engine::Transform* object : outlineScalingObjects) {
        if (object) object->SetLocalScale(engine::Vector3::one() * scale);
    }
}

void FoodPiece::SetFarFromCameraRotation() {
    // Recorded so that a later SetFakeRotation compares against the tilt really in place.
    _appliedTilt = FAR_ROTATION_ANGLE;
    Tilt(FAR_ROTATION_ANGLE);
}

void FoodPiece::ToggleShadowState(bool visible) {
    if (!shadowRenderer) return;
    // The shadow's fade sets its renderer itself; the next rendering state sets every one again.
    _renderersMatch = false;
    // An unfinished fade is stopped first, or both would write the alpha. The new one starts from
    // the current alpha, so a reversal midway does not jump.
    if (_shadowTween) _shadowTween->Kill();
    _shadowOn = visible;
    // Fading in needs the renderer on from the start; fading out leaves it on until the tween
    // completes.
    if (visible && _isVisible) shadowRenderer->SetEnabled(true);
    engine::MeshRenderer* shadow = shadowRenderer;
    const engine::Color base = shadow->GetColor("_BaseColor");
    _shadowTween = engine::Tweens::To([shadow] { return shadow->GetColor("_BaseColor").a; },
                                      [shadow, base](float alpha) {
                                          engine::Color color = base;
                                          color.a = alpha;
                                          shadow->SetColor("_BaseColor", color);
                                      },
                                      visible ? 1.0f : 0.0f, SHADOW_FADE_DURATION);
    _shadowTween->SetLink(gameObject());
    // Both flags are read when the fade ends, not when it starts, so a piece culled midway does
    // not get its shadow back.
    _shadowTween->OnComplete([this, shadow] { shadow->SetEnabled(_shadowOn && _isVisible); });
}

void FoodPiece::KillJump() {
    if (!_jumpTween) return;
    _jumpTween->Kill();
    _jumpTween.reset();
}

} // namespace game
