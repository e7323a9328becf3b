#pragma once

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Health/Core/Data/DeathData.h"
#include "game/Components/Combat/Health/Core/Data/HealthChangeData.h"

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace game::Combat {

class HealthDamageablePart;

// A health value with death, healing and a maximum; hit zones are the HealthDamageablePart
// components in its object's tree, which forward their hits here.
class HealthComponent : public engine::Component {
public:
    float maxHealth = 100.0f;
    float currentHealth = 100.0f;
    bool isInvulnerable = false;
    bool enableLogs = false;

    // Raised once each time health falls to 0, only when someone listens.
    engine::Signal<const Data::DeathData&> OnDeath;
    // Raised after every change of health or maximum.
    engine::Signal<HealthChangeData> OnHealthChanged;

    float MaxHealth() const { return maxHealth; }
    float CurrentHealth() const { return currentHealth; }
    bool IsAlive() const { return currentHealth > 0.0f; }
    bool IsInvulnerable() const { return isInvulnerable; }
    void SetIsInvulnerable(bool invulnerable) { isInvulnerable = invulnerable; }
    // The parts collected when the component woke (destroyed ones are left out).
    std::vector<HealthDamageablePart*> DamageableParts() const;

    // Subtracts the amount (floored at 0); ignored when invulnerable, already dead or the amount
    // is not above 0. The same record reaches OnDeath.
    void TakeDamage(DamageData& damageData);
    // Adds up to the maximum; ignored for amounts not above 0 and for a dead component.
    void Heal(float healAmount);
    // Keeps the health fraction (health unchanged when the old maximum was not above 0); ignored
    // for a maximum not above 0; otherwise always raises OnHealthChanged.
    void SetMaxHealth(float newMaxHealth);
    // Back to the maximum (the only way back from death); nothing when already there.
    void RestoreFullHealth();

protected:
    // Health starts full; the active parts in this tree are collected and given this owner.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Ref<HealthDamageablePart>> _damageableParts;
};

} // namespace game::Combat
