#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class MeshRenderer;
class SphereCollider;
class Transform;
class Tween;
} // namespace engine

namespace game {

class FoodGridData;
class FoodPieceConfig;

// A piece of food: a collectable worth its score, drawn as a small sphere over a flat outline
// and a shadow (all pieces share one mesh and material, so they are drawn instanced). A snake in
// its ignored list (the one that spilled it) may not eat it. While filed in the food grid it tells
// the grid's data when its transform moves.
class FoodPiece : public BaseCollectable, private engine::TransformListener {
public:
    // The tilt given to every piece once the camera is far away, in degrees about x.
    static constexpr float FAR_ROTATION_ANGLE = 20.0f;
    // Seconds the shadow takes to fade in or out.
    static constexpr float SHADOW_FADE_DURATION = 0.2f;
    // Room kept for ignored snakes, so a new life allocates nothing.
    static constexpr std::size_t IGNORED_CAPACITY = 4;

    // Raised by EndEating with the piece, before OnCollected.
    SnakeEvent<FoodPiece*> OnEaten;

    float additionalColliderRadiusDistance = 0.5f;
    // The renderers: the model, its outline and its shadow; allRenderers are switched together.
    engine::MeshRenderer* modelRenderer = nullptr;
    engine::MeshRenderer* outlineRenderer = nullptr;
    engine::MeshRenderer* shadowRenderer = nullptr;
    std::vector<engine::MeshRenderer*> allRenderers;
    // Fake rotation: the viewport height (0 bottom .. 1 top) picks a point of the curve, which
    // blends the tilt from fakeRotationAngle.x to .y degrees about x.
    engine::AnimationCurve fakeRotationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector2 fakeRotationAngle{0.0f, 0.0f};
    // Outline scaling: the camera's height above the piece, placed in cameraDistanceRange, blends
    // the outline's uniform scale over outlineScaleRange.
    std::vector<engine::Transform*> outlineScalingObjects;
    engine::Vector2 cameraDistanceRange{10.0f, 60.0f};
    engine::Vector2 outlineScaleRange{1.0f, 1.0f};

    CollectableType Type() const override { return CollectableType::Food; }
    // Starts a life: config, score and uniform scale, the look, the snakes that may not eat it;
    // not eaten, visible, model at scale 1.
    void Initialize(FoodPieceConfig* config, float baseScore, float baseScale, bool passivePiece,
                    std::span<SnakeController* const> ignoredSnakes);
    // Refuses an ignored snake (and anything while being eaten); else stops a jump and accepts.
    bool BeginEating(SnakeController* snake) override;
    // OnEaten, then the base's OnCollected.
    void EndEating() override;
    // The config's gradient (the default gradient without a config).
    const engine::Gradient& EatingGradient() const override;

    // World radius 0.5 x base scale + additionalColliderRadiusDistance; nothing at base scale 0.
    void SetColliderRadius();
    // The model's uniform scale.
    void SetVisualScale(float scale);
    // Switches every renderer of allRenderers (the food grid checks the piece again next time).
    void SetRenderingState(bool visible);
    // Throws the piece to `target` in two hops of `height` over `duration` seconds.
    void JumpToPosition(const engine::Vector3& target, float height, float duration);
    // Tilts the piece for its place on the screen (viewport coordinates 0..1).
    void SetFakeRotation(const engine::Vector2& viewportPosition);
    // Scales the outline objects for the main camera's height above the piece.
    void UpdateOutlineScale();
    // Scales the outline objects for a camera at this height.
    void UpdateOutlineScale(float cameraHeight);
    // The same for a piece whose height the caller has read.
    void UpdateOutlineScale(float cameraHeight, float pieceHeight);
    // The fixed tilt of the far look.
    void SetFarFromCameraRotation();
    // Fades the shadow in (then on) or out (then off) over SHADOW_FADE_DURATION.
    void ToggleShadowState(bool visible);

    float Score() const { return _baseScore; }
    float BaseScale() const { return _baseScale; }
    bool IsVisible() const { return _isVisible; }
    bool IsPassivePiece() const { return _passivePiece; }
    // False once ToggleShadowState(false) has run.
    bool IsShadowOn() const { return _shadowOn; }
    FoodPieceConfig* Config() const { return _config; }
    bool Ignores(const SnakeController* snake) const;
    const std::vector<SnakeController*>& IgnoredSnakes() const { return _ignoredSnakes; }

    ~FoodPiece() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class FoodGridData;
    friend class FoodSpawner;
    friend struct FoodSetup;

    void KillJump();
    void ApplyRenderingState(bool visible);
    void OnWorldStale() override;
    // Turns the piece about x; its position stays, so the grid is not told.
    void Tilt(float degrees);
    void LeaveGrid();

    // The sphere collider of the piece (taken from the object when left empty).
    engine::SphereCollider* _collider = nullptr;
    // Bookkeeping of the spawner that owns the piece: its subscription, whether it is out, and a
    // point of the grid cell it was filed in (a thrown piece lands elsewhere).
    std::uint64_t _spawnerToken = 0;
    bool _spawnedBySpawner = false;
    engine::Vector3 _filedAt;
    FoodPieceConfig* _config = nullptr;
    float _baseScale = 1.0f;
    float _baseScore = 1.0f;
    bool _isVisible = true;
    bool _passivePiece = true;
    bool _shadowOn = true;
    // The tilt and outline scale written last: a frame that would write the same again writes
    // nothing (NaN: not known, written next time).
    float _appliedTilt = std::numeric_limits<float>::quiet_NaN();
    float _appliedOutlineScale = std::numeric_limits<float>::quiet_NaN();
    // True while every renderer is as the last SetRenderingState left it.
    bool _renderersMatch = false;
    std::vector<SnakeController*> _ignoredSnakes;
    std::shared_ptr<engine::Tween> _jumpTween;
    std::shared_ptr<engine::Tween> _shadowTween;
    // The grid data holding the piece's slot (set once the spawner pools it).
    FoodGridData* _gridData = nullptr;
    std::uint32_t _slot = 0;
    bool _listening = false;
    bool _tilting = false;
};

} // namespace game
