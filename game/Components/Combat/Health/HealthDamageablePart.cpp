/*
 * Forwards hits on one part to the shared health, so parts of one owner agree on death state and
 * scene object.
 */
#include "game/Components/Combat/Health/HealthDamageablePart.h"

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Health/HealthComponent.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game::Combat {

bool HealthDamageablePart::IsDead() const {
    const HealthComponent* owner = healthComponent.Get();
    // A part without an owner counts as dead, which keeps FightingComponent from picking it on
    // trigger contact.
    return !owner || owner->currentHealth <= 0.0f;
}

void HealthDamageablePart::TakeDamage(DamageData& damageData) {
    // Stamped before forwarding, so the owner's OnDeath handlers can read the zone from the same
    // record.
    damageData.SetBodyPartType(_bodyPart);
    HealthComponent* owner = healthComponent.Get();
    if (!owner) {
        engine::Log::Error("[HealthDamageablePart] {} has no health component; the hit is ignored", name());
        return;
    }
    owner->TakeDamage(damageData);
}

engine::GameObject* HealthDamageablePart::GetSceneObject() const {
    const HealthComponent* owner = healthComponent.Get();
    return owner ? owner->gameObject() : gameObject();
}

} // namespace game::Combat
