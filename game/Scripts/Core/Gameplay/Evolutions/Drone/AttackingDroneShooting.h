#pragma once

#include "game/Components/Combat/Weapons/TargetHitData.h"
#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/ISnakeDroneInitializable.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

#include <optional>
#include <vector>

namespace engine {
class DiContainer;
class Transform;
} // namespace engine

namespace game {

class SnakeDroneRotationCombiner;

namespace Combat {
class IDamageable;
class ProjectileWeapon;
class SnakeTargetTracker;
} // namespace Combat

// One turret part and the steps that turn it, in order.
struct RotationBodyParams {
    std::vector<BaseCalculatorConfig<AttackDroneRotationType>*> rotationConfigs;
    engine::Ref<engine::Transform> rotationBody;
};

// The drone's turret: its object's sphere collider is the tracker's trigger; every change of the
// tracker's target turns the turret parts towards the new one and holds the trigger while a living
// target is in range (released otherwise). The weapon aims at the target's position at the shot,
// at a speed scaled by the owner head's world scale.
class AttackingDroneShooting : public engine::Component,
                               public ISnakeDroneInitializable,
                               public engine::IDisposable,
                               public Combat::IHitDataProvider {
public:
    engine::Signal<> OnStartedFiring;
    engine::Signal<> OnStoppedFiring;

    // Looked up on this object when unset.
    engine::Ref<Combat::ProjectileWeapon> projectileWeapon;
    engine::Ref<Combat::SnakeTargetTracker> snakeTargetTracker;
    std::vector<RotationBodyParams> rotationBodyParams;

    void InjectDependencies(engine::DiContainer& container) override;
    void Construct(engine::DiContainer* diContainer) { _diContainer = diContainer; }

    // Once: the tracker (given the drone) and the weapon (aiming through this) are initialised and
    // a rotation pipeline is made per turret part. A missing weapon or tracker is logged and the
    // turret stays uninitialised; a rotation combiner of another kind throws std::invalid_argument
    // ("AttackingDroneShooting: rotationCombiner is not SnakeDroneRotationCombiner").
    void Initialize(SnakeDroneAssistant* assistant, SnakeController* ownerSnake) override;
    // Uninitialised: stops firing, leaves and disposes the tracker, disposes the turret pipelines.
    void Dispose() override;
    // The target's object position and transform, at the owner head's world scale x; none without
    // a tracker or a target.
    std::optional<Combat::TargetHitData> GetHitData() override;

    Combat::IDamageable* CurrentTarget() const;
    int TargetsInRangeCount() const;
    bool HasCurrentTarget() const { return CurrentTarget() != nullptr; }
    bool IsInitialized() const { return isInitialized; }
    bool IsFiring() const { return isFiring; }
    // The turret pipeline of that part, or null.
    SnakeDroneRotationCombiner* RotationCombiner(const engine::Transform* rotationBody) const;

protected:
    // Turns every turret part while initialised.
    void Update() override;
    void OnDestroy() override { Dispose(); }

private:
    void OnTargetChanged();
    void UpdateFiring();
    void StartFiring();
    void StopFiring();

    SnakeDroneAssistant* _assistant = nullptr;
    engine::Ref<SnakeController> _ownerSnake;
    std::vector<std::pair<engine::Ref<engine::Transform>, SnakeDroneRotationCombiner*>> rotationCombiners;
    engine::DiContainer* _diContainer = nullptr;
    bool isInitialized = false;
    bool isFiring = false;
    engine::SubscriptionToken _acquiredToken = 0;
    engine::SubscriptionToken _lostToken = 0;
};

} // namespace game
