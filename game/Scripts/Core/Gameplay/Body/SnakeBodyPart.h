#pragma once

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/IObstacle.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeHitEventData.h"

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class Transform;
} // namespace engine

namespace game {

class SnakeController;

// One part of a snake's body (the head derives from it): an obstacle that decides, by nutrition
// score, whether a touching head bounces off it or bites it. Until the skinned models come the
// part is drawn by one mesh renderer coloured from its owner's skin slot.
//
// Object layout (made by the templates): the part object carries this component; its child
// `scaleTransform` carries the thickness (its local x scale is `Scale`) and the box collider;
// `model` under it holds the renderer and takes the swallow wave's bulge.
class SnakeBodyPart : public engine::Component, public IObstacle {
public:
    // Raised by ShouldBounce when a head that is not smaller bites this part.
    SnakeEvent<const SnakeHitEventData&> OnBeingEaten;

    engine::Transform* model = nullptr;
    engine::Transform* scaleTransform = nullptr;
    engine::BoxCollider* _collider = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    // The skin slot this part is drawn from.
    SnakeSkinType skinType = SnakeSkinType::Body;

    // Starts a life with `owner`: listeners of OnBeingEaten cleared, the stage shown, scales reset,
    // the look taken from the owner's skin, collider on.
    virtual void Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart);
    // Without an owner: false and nothing else. A bigger owner: true. Otherwise OnBeingEaten is
    // raised with {hittingSnake, owner, this} and the answer is false.
    bool ShouldBounce(SnakeController* hittingSnake) override;
    float NextBounceDelay() const override { return 0.05f; }
    // Whether this part may spawn its effects (the player's snake only).
    virtual void SetFxState(bool state) { _spawnFx = state; }
    // Ends a life: listeners dropped, owner forgotten, grow-in stopped.
    virtual void Dispose();

    // Shows the evolution stage (a lighter tint per stage on the simple mesh); any stage is stored.
    void SetEvolutionRenderer(int stage, float effectDelay);
    // Growth inside a stage; the simple mesh has no blend shape, so only valid stages are noted.
    void SetEvolutionAmount(int stage, float weight);
    // Switches the renderer (only when the state changes).
    void SetModelVisibility(bool visible);
    // The wave's widening: `model` to (s, s, 1).
    void SetModelScale(float scale);
    // The thickness: the scale object to (s, s, s).
    void SetScale(float scale);
    void SetPhysics(bool enabled);
    // The projectile flash; the simple mesh has no model to flash.
    void OnHitWithProjectile() {}

    // Grows the scale object from 0 to 1 over `duration` seconds after `delay` seconds (the body
    // controller advances it every frame).
    void StartGrowIn(float delay, float duration);
    // Advances a grow-in by `deltaTime`; nothing when none runs.
    void AdvanceGrowIn(float deltaTime);
    bool IsGrowingIn() const { return _growing; }

    // The collider's length along its local z times `Scale`.
    float Length() const;
    // The collider's centre in world space (the part's position without a collider).
    engine::Vector3 WorldCenter() const;
    float Scale() const;
    bool SpawnsFx() const { return _spawnFx; }
    bool IsModelVisible() const { return _modelVisible; }
    int CurrentEvolutionIndex() const { return _currentEvolutionIndex; }
    SnakeController* Owner() const { return _ownerSnake; }

    // The number of look stages a part can show.
    static constexpr int STAGE_COUNT = 3;

protected:
    bool WantsUpdate() const override { return false; }
    virtual void ApplyLook(bool randomPart);

    SnakeController* _ownerSnake = nullptr;
    bool _spawnFx = false;
    int _currentEvolutionIndex = 0;
    bool _modelVisible = true;
    bool _growing = false;
    float _growDelay = 0.0f;
    float _growElapsed = 0.0f;
    float _growDuration = 0.0f;
    engine::Color _baseColor = engine::Color::white();
};

} // namespace game
