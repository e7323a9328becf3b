#pragma once

#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/Snake/IObstacle.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeHitEventData.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
class Tween;
} // namespace engine

namespace game {

class SnakeController;
class SnakeModelAnimator;
class SnakeSkinListener;

// One part of a snake's body (the head derives from it): an obstacle that decides, by nutrition
// score, whether a touching head bounces off it or bites it, and the holder of its skin models.
// Each skin listener loads one model slot from the snake's skin; a model holds three evolution
// stages, of which the part shows one (SetEvolutionRenderer) and grows it by blend shape 0
// (SetEvolutionAmount). The part also shows legs, flashes when its snake is hit by a projectile
// and plays its effects when bitten or grown into a new stage.
//
// Object layout (made by the templates): the part object carries this component; its child
// `scaleTransform` carries the thickness (its local x scale is `Scale`) and the box collider;
// `model` under it holds the loaded models and takes the swallow wave's bulge.
class SnakeBodyPart : public engine::Component, public IObstacle {
public:
    static constexpr const char* LegsTypeIdParameter = "LegsType";
    static constexpr float HIT_FLASH_DURATION = 0.1f;

    // Raised by ShouldBounce when a head that is not smaller bites this part.
    SnakeEvent<const SnakeHitEventData&> OnBeingEaten;

    engine::Transform* model = nullptr;
    engine::Transform* scaleTransform = nullptr;
    FxEnum eatenEffect = FxEnum::SnakePartEaten;
    FxEnum grownEffect = FxEnum::SnakeUpgradeVFX;
    // One per model slot of the part (head, body, tail, two heads).
    std::vector<SnakeSkinListener*> skinListeners;
    engine::Color hitColor = engine::Color(1.0f, 0.25f, 0.2f, 1.0f);

    // Starts a life with `owner`: listeners of OnBeingEaten cleared, own handlers subscribed, the
    // stage noted, scales reset, every listener asked for the owner's skin (a model the skin kept
    // as a spare arrives before this returns, a new one on a later frame), collider on, legs off.
    virtual void Initialize(SnakeController* owner, int currentEvolutionIndex, bool randomPart);
    // Without an owner: false and nothing else. A bigger owner: true. Otherwise OnBeingEaten is
    // raised with {hittingSnake, owner, this} and the answer is false.
    bool ShouldBounce(SnakeController* hittingSnake) override;
    float NextBounceDelay() const override { return 0.05f; }
    // Whether this part may spawn its effects (the player's snake only).
    virtual void SetFxState(bool state) { _spawnFx = state; }
    // Ends a life: handlers and listeners dropped, stage lists forgotten, owner forgotten, grow-in
    // and flash stopped. The shown models stay until the next life replaces them.
    virtual void Dispose();
    // A model of listener `skinIndex` has arrived: its stages join the stage lists; once every
    // slot has arrived the current stage is shown.
    virtual void OnModelLoaded(engine::GameObject* loadedModel, int skinIndex);

    // Shows stage `stage` (every other stage hidden) and, from stage 1 on, spawns the grown effect
    // after `effectDelay` seconds for the player's snake. A stage outside the lists is only noted.
    void SetEvolutionRenderer(int stage, float effectDelay);
    // Blend shape 0 of every skinned renderer of a valid stage := weight (0..100).
    void SetEvolutionAmount(int stage, float weight);
    // Legs on or off; the gait is drawn the first time they go on and kept for the part's life.
    void SetLegsEvolution(bool on);
    // Switches every renderer of the models (only when the state changes; new models follow it).
    void SetModelVisibility(bool visible);
    // The wave's widening: `model` to (s, s, 1).
    void SetModelScale(float scale);
    // The thickness: the scale object to (s, s, s). The scale object's scale is set only here.
    void SetScale(float scale);
    // From now on the part is placed along its snake's path (PlaceOnPath): its collider takes the
    // part's pose and thickness from the part itself, starting from where the part is now, and
    // the physics world reads no transform for it. The scale object sits at the part's origin,
    // unturned, as the templates make it.
    void StartPathPose();
    // Puts the part at this world position and rotation and its collider with it.
    void PlaceOnPath(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetPhysics(bool enabled);
    // The projectile flash: each renderer of the shown stage tweens "_BaseColor" to hitColor in
    // 0.1 s and back. Nothing without a model.
    void OnHitWithProjectile();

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
    engine::Vector3 LocalCenter() const;
    float Scale() const { return scaleTransform ? _scale : 1.0f; }
    engine::Transform* ScaleTransform() const { return scaleTransform; }
    bool SpawnsFx() const { return _spawnFx; }
    bool IsModelVisible() const { return _modelVisible; }
    int CurrentEvolutionIndex() const { return _currentEvolutionIndex; }
    SnakeController* Owner() const { return _ownerSnake; }
    // The stage lists: per stage, one entry per loaded model.
    const std::vector<std::vector<EvolutionRenderer>>& EvolutionRenderers() const { return _evolutionRenderers; }
    // The model of the last slot that arrived, or null.
    SnakeBodyPartModel* Model() const { return _model.Get(); }
    bool LegsTypeGenerated() const { return _legsTypeGenerated; }
    // Sizes the part's lists for its models (once; waking does it too). A pool's parts wait
    // inactive and wake only when first handed out, so the pool's owner calls this at load.
    void PrepareLists();

protected:
    bool WantsUpdate() const override { return false; }
    // Prepares its lists (PrepareLists), so that showing its first models allocates nothing.
    void Awake() override;
    virtual void SubscribeToEvents();
    virtual void UnsubscribeFromEvents();
    void OnDestroy() override;

    SnakeController* _ownerSnake = nullptr;
    bool _spawnFx = false;
    int _currentEvolutionIndex = 0;

private:
    friend class SnakeTemplates;
    friend struct SnakeBodyPartTestAccess;
    engine::BoxCollider* _collider = nullptr;
    // Legs evolution (absent on parts without legs).
    engine::GameObject* _legsEvolution = nullptr;
    SnakeModelAnimator* _legsAnimator = nullptr;
    void LoadSkin();
    // The skin a slot's listener is given: the shop's selected snake skin for the player's own
    // snakes, else the owner's skin.
    SnakeSkinConfig* SkinFor(const SnakeSkinListener& listener) const;
    // True when every slot already shows the model it is about to be given (a pooled part
    // respawned with the same skin), so the models and their stage lists stay.
    bool KeepsItsModels() const;
    void PlayEatenEffect(const SnakeHitEventData& hit);
    engine::Routine SpawnGrownEffectAfter(float delay);
    void KillFlash();
    bool IsPlayerOwned() const;

    // Empties the stage lists; their storage waits in _spareStageLists for the next models.
    void ForgetStages();
    // The collider at the path pose with the current thickness.
    void DriveCollider();

    std::vector<std::vector<EvolutionRenderer>> _evolutionRenderers;
    std::vector<std::vector<EvolutionRenderer>> _spareStageLists;
    engine::Ref<SnakeBodyPartModel> _model;
    bool _legsTypeGenerated = false;
    std::vector<std::uint64_t> _modelLoadedHandlers;
    std::uint64_t _eatenEffectToken = 0;
    engine::RoutineHandle _grownRoutine;
    std::vector<std::shared_ptr<engine::Tween>> _flashTweens;
    bool _modelVisible = true;
    bool _growing = false;
    float _growDelay = 0.0f;
    float _growElapsed = 0.0f;
    float _growDuration = 0.0f;
    bool _listsPrepared = false;
    // The pose PlaceOnPath gave, and the world scale of the part's own object.
    bool _onPath = false;
    engine::Vector3 _pathPosition;
    engine::Quaternion _pathRotation;
    engine::Vector3 _pathScale = engine::Vector3::one();
    // The scale object's thickness as SetScale last gave it (the templates make it 1), read every
    // frame without visiting the scale object.
    float _scale = 1.0f;
};

} // namespace game
