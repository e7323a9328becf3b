/*
 * Runs a fight as a routine that polls once per frame. A trigger contact leads through SetTarget
 * to StartFighting, which launches the loop; the loop calls the subclass's PerformAttack whenever
 * canAttack is set, and a separate cooldown routine sets that flag again. The loop ends itself
 * when the target is gone, dead or out of reach, while StopFighting cancels it from outside.
 */
#include "game/Components/Combat/Fighting/FightingComponent.h"

#include "game/Components/Combat/Fighting/FightingProperties.h"
#include "game/Components/Combat/Fighting/FightingUtils.h"
#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace game::Combat {

void FightingComponent::Awake() {
    _sphereCollider = gameObject()->GetComponent<engine::SphereCollider>();
    if (_sphereCollider && fightingProperties) _sphereCollider->SetRadius(fightingProperties->beginAttackRange);
}

void FightingComponent::OnDisable() { StopFighting(); }

void FightingComponent::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->CompareTag(PLAYER_TAG)) return;
    auto* damageable = other->gameObject()->GetComponent<IDamageable>();
    if (!damageable || isFighting || damageable->IsDead()) return;
    _targetCollider = other;
    SetTarget(damageable);
}

void FightingComponent::SetTarget(IDamageable* newTarget) {
    target = newTarget;
    // An interface pointer cannot tell whether its object still exists, so the engine object
    // behind it is tracked as well. A target that is no engine object is returned by GetTarget
    // unchecked.
    auto* owner = dynamic_cast<engine::Object*>(newTarget);
    _targetOwner = owner;
    _targetOwned = owner != nullptr;
    OnFightingStarted.Invoke(newTarget);
    if (newTarget) StartFighting();
}

IDamageable* FightingComponent::GetTarget() const {
    if (_targetOwned && !_targetOwner.IsAlive()) return nullptr;
    return target;
}

float FightingComponent::DistanceToTarget() const {
    IDamageable* current = GetTarget();
    engine::GameObject* object = current ? current->GetSceneObject() : nullptr;
    if (!object) return 0.0f;
    return FightingUtils::GetDistance(transform()->position(), object->transform()->position(), true);
}

void FightingComponent::StartFighting() {
    if (isFighting) return;
    isFighting = true;
    if (fightRoutine.IsValid()) StopRoutine(fightRoutine);
    // Must be set before the loop runs, since IsInAttackRange measures against it.
    _initialTargetDistance = DistanceToTarget();
    fightRoutine = StartRoutine(FightRoutine());
}

void FightingComponent::StopFighting() {
    if (!isFighting) return;
    isFighting = false;
    if (fightRoutine.IsValid()) StopRoutine(fightRoutine);
    fightRoutine = {};
}

bool FightingComponent::IsInAttackRange() {
    const double now = engine::Time::time();
    if (now <= _nextCheckInRangeTime) return true;
    _nextCheckInRangeTime = now + CHECK_IN_RANGE_INTERVAL;
    IDamageable* current = GetTarget();
    if (!current || !current->GetSceneObject()) return false;
    const float endRange = fightingProperties ? fightingProperties->endAttackRange : 0.0f;
    // With endAttackRange 2 and a fight begun at distance 1.5, the target is lost beyond 3.5.
    return endRange >= DistanceToTarget() - _initialTargetDistance;
}

engine::Routine FightingComponent::FightRoutine() {
    while (GetTarget() && IsInAttackRange() && !GetTarget()->IsDead()) {
        if (canAttack) {
            PerformAttack();
            canAttack = false;
            // The cooldown starts after PerformAttack, so its length can depend on the attack just
            // made. It is a routine of its own: stopping the fight does not reset it, and a new
            // fight still waits it out.
            StartRoutine(CooldownRoutine());
        }
        co_await engine::NextFrame{};
    }
    IDamageable* current = GetTarget();
    const bool inRange = IsInAttackRange();
    engine::Log::Info("FightRoutine stopped. in attack range: {0}, isDead: {1}", inRange ? "True" : "False",
                      current && current->IsDead() ? "True" : "False");
    // The routine ends here: forget its handle before StopFighting would stop it from inside.
    fightRoutine = {};
    StopFighting();
}

engine::Routine FightingComponent::CooldownRoutine() {
    co_await engine::WaitForSeconds{GetAttackCooldown()};
    canAttack = true;
}

} // namespace game::Combat
