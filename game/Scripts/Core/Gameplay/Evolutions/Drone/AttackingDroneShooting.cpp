/*
 * Aims a drone's turrets at the tracked target and holds the weapon's trigger while that target
 * lives. Tracker events drive the changes: each one passes the new target to the rotation
 * combiners and then decides on firing, while Update only applies the combined rotations.
 * Initialize connects weapon, tracker and combiners, and needs the container injected beforehand
 * when turrets are configured. Dispose undoes this, after which Initialize can run again.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneShooting.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"
#include "game/Components/Combat/Targeting/SnakeTargetTracker.h"
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculators.h"
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/SnakeDroneAssistant.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace game {

using RotationCombinerBase = ValuesCombiner<engine::Quaternion, AttackDroneRotationType>;

void AttackingDroneShooting::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &AttackingDroneShooting::Construct);
}

void AttackingDroneShooting::Initialize(SnakeDroneAssistant* assistant, SnakeController* ownerSnake) {
    // A repeated call is ignored until Dispose. A call that ends early for want of a weapon or
    // tracker leaves the flag false, so it can be tried again.
    if (isInitialized) return;
    _assistant = assistant;
    _ownerSnake = engine::Ref<SnakeController>(ownerSnake);
    // A component assigned beforehand is kept; the lookup on this object is only the fallback.
    if (!projectileWeapon.IsAlive()) projectileWeapon = gameObject()->GetComponent<Combat::ProjectileWeapon>();
    if (!snakeTargetTracker.IsAlive()) snakeTargetTracker = gameObject()->GetComponent<Combat::SnakeTargetTracker>();
    Combat::ProjectileWeapon* weapon = projectileWeapon.Get();
    Combat::SnakeTargetTracker* tracker = snakeTargetTracker.Get();
    if (!weapon) {
        engine::Log::Error("[AttackingDroneShooting] No ProjectileWeapon found on {0}", gameObject()->name());
        return;
    }
    if (!tracker) {
        engine::Log::Error("[AttackingDroneShooting] No SnakeTargetTracker found on {0}", gameObject()->name());
        return;
    }
    tracker->Initialize(assistant);
    weapon->Construct(this);
    weapon->Initialize();
    for (const RotationBodyParams& params : rotationBodyParams) {
        RotationCombinerBase* resolved = _diContainer ? _diContainer->Resolve<RotationCombinerBase>() : nullptr;
        auto* combiner = dynamic_cast<SnakeDroneRotationCombiner*>(resolved);
        // Also reached when there is no container, since the cast of a null pointer gives null.
        // With no rotation bodies the loop is skipped and no container is needed.
        if (!combiner) throw std::invalid_argument("AttackingDroneShooting: rotationCombiner is not SnakeDroneRotationCombiner");
        combiner->Initialize(params.rotationConfigs, params.rotationBody.Get());
        // The tracker may hold a target already, and the events subscribed to below only tell of
        // later changes.
        combiner->SetCurrentTarget(tracker->CurrentTarget());
        rotationCombiners.emplace_back(params.rotationBody, combiner);
    }
    // Both events share a handler that ignores the argument and asks the tracker what it holds
    // now, so losing one target while another takes its place ends with the right one.
    _acquiredToken = tracker->OnTargetAcquired.Subscribe([this](Combat::IDamageable*) { OnTargetChanged(); });
    _lostToken = tracker->OnTargetLost.Subscribe([this](Combat::IDamageable*) { OnTargetChanged(); });
    isInitialized = true;
}

void AttackingDroneShooting::Dispose() {
    // Cleared first, so Update does nothing from here on.
    isInitialized = false;
    StopFiring();
    if (Combat::SnakeTargetTracker* tracker = snakeTargetTracker.Get()) {
        // Unsubscribed before the tracker is disposed, so a loss it might report while shutting
        // down can't reach the combiners or the trigger.
        tracker->OnTargetAcquired.Unsubscribe(_acquiredToken);
        tracker->OnTargetLost.Unsubscribe(_lostToken);
        tracker->Dispose();
    }
    _acquiredToken = 0;
    _lostToken = 0;
    for (auto& [body, combiner] : rotationCombiners) combiner->Dispose();
    rotationCombiners.clear();
}

std::optional<Combat::TargetHitData> AttackingDroneShooting::GetHitData() {
    Combat::IDamageable* target = CurrentTarget();
    engine::GameObject* object = target ? target->GetSceneObject() : nullptr;
    if (!object) return std::nullopt;
    const engine::Transform* root = _assistant ? _assistant->Root() : nullptr;
    // The multiplier is the drone root's world scale along x: a root scaled to 1.5 gives 1.5, and
    // a drone without a root gives 1.
    const float multiplier = root ? root->lossyScale().x : 1.0f;
    return Combat::TargetHitData(object->transform()->position(), object->transform(), multiplier);
}

Combat::IDamageable* AttackingDroneShooting::CurrentTarget() const {
    const Combat::SnakeTargetTracker* tracker = snakeTargetTracker.Get();
    return tracker ? tracker->CurrentTarget() : nullptr;
}

int AttackingDroneShooting::TargetsInRangeCount() const {
    const Combat::SnakeTargetTracker* tracker = snakeTargetTracker.Get();
    return tracker ? tracker->TargetsInRangeCount() : 0;
}

SnakeDroneRotationCombiner* AttackingDroneShooting::RotationCombiner(const engine::Transform* rotationBody) const {
    for (const auto& [body, combiner] : rotationCombiners) {
        // Compared by identity, so the caller must pass the very transform that was configured as
        // a rotation body.
        if (body.Get() == rotationBody) return combiner;
    }
    return nullptr;
}

void AttackingDroneShooting::Update() {
    if (!isInitialized) return;
    for (const auto& [body, combiner] : rotationCombiners) {
        const engine::Quaternion rotation = combiner->GetCombinedValue();
        // An entry whose turret is gone is still evaluated but turns nothing; it stays in the list
        // until Dispose.
        if (engine::Transform* turret = body.Get()) turret->SetRotation(rotation);
    }
}

void AttackingDroneShooting::OnTargetChanged() {
    Combat::IDamageable* target = CurrentTarget();
    // The turrets learn of the target before the trigger is touched, so firing never starts with
    // the combiners still on the previous one.
    for (const auto& [body, combiner] : rotationCombiners) combiner->SetCurrentTarget(target);
    UpdateFiring();
}

void AttackingDroneShooting::UpdateFiring() {
    const Combat::IDamageable* target = CurrentTarget();
    // A dead target counts as no target. Only a change of state acts: going from one living target
    // to another keeps the trigger held, with no release and no events.
    const bool living = target && !target->IsDead();
    if (living && !isFiring) StartFiring();
    else if (!living && isFiring) StopFiring();
}

void AttackingDroneShooting::StartFiring() {
    Combat::ProjectileWeapon* weapon = projectileWeapon.Get();
    // isFiring stays false, so the next change of target tries again.
    if (!weapon) return;
    weapon->TriggerPull();
    // Set before the event, so a listener that reads the flag sees the new state.
    isFiring = true;
    OnStartedFiring.Invoke();
}

void AttackingDroneShooting::StopFiring() {
    // Dispose calls this whether or not the drone is firing; the guard keeps each stop event
    // paired with a start.
    if (!isFiring) return;
    // If the weapon is gone there is nothing to release, but the flag and the event still follow
    // so that listeners are not left believing it fires.
    if (Combat::ProjectileWeapon* weapon = projectileWeapon.Get()) weapon->TriggerRelease();
    isFiring = false;
    OnStoppedFiring.Invoke();
}

} // namespace game
