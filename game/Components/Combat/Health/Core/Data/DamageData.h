#pragma once

#include "game/Components/Combat/Health/Core/Data/BodyPartType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace game::Combat {

// One attack's damage. Made by the attacker and handed by reference to the damageable, which may
// stamp the body zone before its health sees it.
class DamageData {
public:
    DamageData() = default;
    // No shooter, zero impact position.
    explicit DamageData(float damageAmount) : _damageAmount(damageAmount) {}
    DamageData(engine::GameObject* shooter, float damageAmount, const engine::Vector3& impactPosition)
        : _damageAmount(damageAmount), _shooter(shooter), _impactPosition(impactPosition) {}

    // The amount to subtract from health.
    float DamageAmount() const { return _damageAmount; }
    void SetDamageAmount(float amount) { _damageAmount = amount; }
    // The object that caused the damage; null when none was given or it has been destroyed.
    engine::GameObject* Shooter() const { return _shooter.Get(); }
    void SetShooter(engine::GameObject* shooter) { _shooter = shooter; }
    // The zone that was hit.
    Combat::BodyPartType BodyPartType() const { return _bodyPartType; }
    void SetBodyPartType(Combat::BodyPartType zone) { _bodyPartType = zone; }
    // World-space point of the impact; zero unless given.
    const engine::Vector3& ImpactPosition() const { return _impactPosition; }
    void SetImpactPosition(const engine::Vector3& position) { _impactPosition = position; }

private:
    float _damageAmount = 0.0f;
    engine::Ref<engine::GameObject> _shooter;
    Combat::BodyPartType _bodyPartType = Combat::BodyPartType::Unknown;
    engine::Vector3 _impactPosition;
};

} // namespace game::Combat
