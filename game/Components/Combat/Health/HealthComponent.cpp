/*
 * Keeps one health value and reports its changes through two signals. Hits arrive from the parts
 * linked in Awake; TakeDamage lowers the value, raises OnHealthChanged and then, at zero, OnDeath.
 * Heal and SetMaxHealth cannot lift a health of zero, so RestoreFullHealth has to come before any
 * further damage counts.
 */
#include "game/Components/Combat/Health/HealthComponent.h"

#include "game/Components/Combat/Health/HealthDamageablePart.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game::Combat {

std::vector<HealthDamageablePart*> HealthComponent::DamageableParts() const {
    std::vector<HealthDamageablePart*> parts;
    for (const auto& part : _damageableParts) {
        if (HealthDamageablePart* live = part.Get()) parts.push_back(live);
    }
    return parts;
}

void HealthComponent::Awake() {
    currentHealth = maxHealth;
    // Parts that join the tree after this point are not linked by this component.
    for (HealthDamageablePart* part : gameObject()->GetComponentsInChildren<HealthDamageablePart>(false)) {
        _damageableParts.emplace_back(part);
        part->Initialize(this);
    }
}

void HealthComponent::TakeDamage(DamageData& damageData) {
    const float amount = damageData.DamageAmount();
    if (isInvulnerable || currentHealth <= 0.0f || amount <= 0.0f) return;
    const float previous = currentHealth;
    // The floor keeps the reported change to what was really lost: 50 damage at 30 health gives a
    // delta of -30.
    currentHealth = std::max(0.0f, previous - amount);
    if (enableLogs) engine::Log::Info("[HealthComponent] {0} took {1} damage. Current health: {2}", name(), amount, currentHealth);
    OnHealthChanged.Invoke(HealthChangeData(previous, currentHealth, maxHealth));
    // A listener of OnHealthChanged that restores health during the call above prevents the death.
    if (currentHealth > 0.0f) return;
    if (enableLogs) engine::Log::Info("[HealthComponent] {} has died", name());
    if (OnDeath.HasHandlers()) OnDeath.Invoke(Data::DeathData(damageData));
}

void HealthComponent::Heal(float healAmount) {
    if (healAmount <= 0.0f || currentHealth <= 0.0f) return;
    const float previous = currentHealth;
    currentHealth = std::min(maxHealth, currentHealth + healAmount);
    OnHealthChanged.Invoke(HealthChangeData(previous, currentHealth, maxHealth));
}

void HealthComponent::SetMaxHealth(float newMaxHealth) {
    if (newMaxHealth <= 0.0f) return;
    const float previous = currentHealth;
    // 50 of 100 becomes 100 of 200. The fraction needs the old maximum, so maxHealth is replaced
    // only afterwards.
    if (maxHealth > 0.0f) currentHealth = currentHealth / maxHealth * newMaxHealth;
    maxHealth = newMaxHealth;
    OnHealthChanged.Invoke(HealthChangeData(previous, currentHealth, maxHealth));
}

void HealthComponent::RestoreFullHealth() {
    if (currentHealth == maxHealth) return;
    const float previous = currentHealth;
    currentHealth = maxHealth;
    OnHealthChanged.Invoke(HealthChangeData(previous, currentHealth, maxHealth));
}

} // namespace game::Combat
