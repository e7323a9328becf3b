#pragma once

#include "game/Components/Combat/Fighting/FightingComponent.h"

#include "engine/async/Task.h"

namespace game::Combat {

class MeleeFightingProperties;

// A fighter that strikes with a random attack variant each time: the variant is announced at
// once and its damage lands on the target of that moment damageDelay seconds later (whole
// milliseconds, truncated), even when the fight has stopped meanwhile. The cooldown is
// attackCooldown + the last variant's animationDuration (attackCooldown before any variant).
class MeleeFightingComponent : public FightingComponent {
public:
    // The properties as melee properties, or null.
    MeleeFightingProperties* GetMeleeFightingProperties() const;
    AttackVariantConfig* LastSelectedAttackVariant() const { return lastSelectedAttackVariant; }

protected:
    void PerformAttack() override;
    float GetAttackCooldown() override;

private:
    engine::Task<void> Attack(AttackVariantConfig* variant);

    AttackVariantConfig* lastSelectedAttackVariant = nullptr;
};

} // namespace game::Combat
