/*
 * Supplies the attack and the cooldown for the base class's fight loop. PerformAttack draws a
 * variant, remembers it, announces it and launches Attack as a detached task, so the loop goes on
 * while the damage waits. GetAttackCooldown then reads the remembered variant, which is why the
 * draw has to come first.
 */
#include "game/Components/Combat/Fighting/MeleeFightingComponent.h"

#include "game/Components/Combat/Fighting/FightingProperties.h"
#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"

namespace game::Combat {

MeleeFightingProperties* MeleeFightingComponent::GetMeleeFightingProperties() const {
    return dynamic_cast<MeleeFightingProperties*>(fightingProperties);
}

void MeleeFightingComponent::PerformAttack() {
    MeleeFightingProperties* properties = GetMeleeFightingProperties();
    if (!properties || properties->attackVariants.empty()) {
        engine::Log::Error("No attack variants found for {0} on {1}", fightingProperties ? fightingProperties->name() : std::string("(none)"),
                           gameObject()->name());
        return;
    }
    const int count = static_cast<int>(properties->attackVariants.size());
    AttackVariantConfig* variant = properties->attackVariants[static_cast<std::size_t>(engine::Random::Range(0, count))];
    lastSelectedAttackVariant = variant;
    OnAttackVariantSelected.Invoke(variant);
    // A null entry in the list is still announced and still costs a cooldown, but deals no damage.
    if (variant) Attack(variant).Forget();
}

engine::Task<void> MeleeFightingComponent::Attack(AttackVariantConfig* variant) {
    // The component may be destroyed during the wait: only a live one deals the damage.
    const engine::Ref<MeleeFightingComponent> self(this);
    const float damage = variant->damage;
    co_await engine::Delay(static_cast<int>(variant->damageDelay * 1000.0f));
    // This check comes before GetTarget, which reads members of the component.
    if (!self.IsAlive()) co_return;
    IDamageable* current = GetTarget();
    if (!current) co_return;
    DamageData data(damage);
    current->TakeDamage(data);
}

float MeleeFightingComponent::GetAttackCooldown() {
    const float cooldown = fightingProperties ? fightingProperties->attackCooldown : 0.0f;
    // An attackCooldown of 1 with an animationDuration of 0.5 gives 1.5 s between attacks.
    return cooldown + (lastSelectedAttackVariant ? lastSelectedAttackVariant->animationDuration : 0.0f);
}

} // namespace game::Combat
