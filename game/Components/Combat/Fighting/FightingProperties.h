#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace game::Combat {

// How a fighter engages: the radius of its trigger sphere, how much farther than at the start of
// the fight the target may go, and the seconds between attacks.
class FightingProperties : public engine::Asset {
public:
    float beginAttackRange = 2.0f;
    float endAttackRange = 2.0f;
    float attackCooldown = 1.0f;

    float BeginAttackRange() const { return beginAttackRange; }
    float EndAttackRange() const { return endAttackRange; }
    float AttackCooldown() const { return attackCooldown; }

    void Deserialize(const engine::AssetReader& reader) override;
};

// One melee attack: its damage, which animation plays it, when the damage lands after the attack
// starts and how long the animation adds to the cooldown.
//   {"$type": "AttackVariantConfig", "damage": 10, "animationAttackIndex": 0, "damageDelay": 0.3, "animationDuration": 0.5}
class AttackVariantConfig : public engine::Asset {
public:
    float damage = 0.0f;
    int animationAttackIndex = 0;
    float damageDelay = 0.0f;
    float animationDuration = 0.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// A melee fighter's properties and its attack variants, one drawn at random per attack.
//   {"$type": "MeleeFightingProperties", "beginAttackRange": 2, "endAttackRange": 2, "attackCooldown": 1,
//    "attackVariants": [{"$ref": "..."}]}
class MeleeFightingProperties : public FightingProperties {
public:
    std::vector<AttackVariantConfig*> attackVariants;

    const std::vector<AttackVariantConfig*>& AttackVariants() const { return attackVariants; }
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game::Combat
