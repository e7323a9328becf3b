#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/TriggerListener.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace game::Combat {

class AttackVariantConfig;
class FightingProperties;
class IDamageable;

// Picks a fight with the player when the player (tag "Player", with an IDamageable that is not
// dead) enters its object's trigger sphere, and attacks again and again while the target stays
// within reach and alive. Reach is relative: the target may go up to endAttackRange farther
// (horizontally) than it was when the fight began; it is measured at most every 0.5 s. Attacks
// are GetAttackCooldown seconds (scaled time) apart. Disabling the component stops the fight.
class FightingComponent : public engine::Component, public engine::TriggerListener {
public:
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr float CHECK_IN_RANGE_INTERVAL = 0.5f;

    // Raised whenever a target is set (also when it is none).
    engine::Signal<IDamageable*> OnFightingStarted;
    // Raised by the melee variant with the attack it picked.
    engine::Signal<AttackVariantConfig*> OnAttackVariantSelected;

    // Not owned (an asset).
    FightingProperties* fightingProperties = nullptr;

    // Stores the target (null clears it), raises OnFightingStarted and starts fighting a target.
    void SetTarget(IDamageable* newTarget);
    // The target, or null (also once its object has been destroyed).
    IDamageable* GetTarget() const;
    // Nothing while fighting; otherwise records the distance to the target and starts the fight loop.
    void StartFighting();
    // Nothing unless fighting; stops the fight loop (a running cooldown finishes).
    void StopFighting();
    // True without measuring until the next check time; then whether the target is within reach.
    bool IsInAttackRange();

    bool IsFighting() const { return isFighting; }
    bool CanAttack() const { return canAttack; }
    float InitialTargetDistance() const { return _initialTargetDistance; }

    void OnTriggerEnter(engine::Collider* other) override;

protected:
    // One attack; nothing here.
    virtual void PerformAttack() {}
    // Seconds from one attack to the next.
    virtual float GetAttackCooldown() = 0;

    // Sizes the trigger sphere to beginAttackRange.
    void Awake() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

    float DistanceToTarget() const;

    engine::SphereCollider* _sphereCollider = nullptr;
    bool canAttack = true;
    bool isFighting = false;

private:
    engine::Routine FightRoutine();
    engine::Routine CooldownRoutine();

    IDamageable* target = nullptr;
    engine::Ref<engine::Object> _targetOwner;
    bool _targetOwned = false;
    engine::RoutineHandle fightRoutine;
    engine::Ref<engine::Collider> _targetCollider;
    float _initialTargetDistance = 0.0f;
    double _nextCheckInRangeTime = 0.0;
};

} // namespace game::Combat
