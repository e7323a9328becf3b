/*
 * Fills the fighting assets from their serialized fields, each class reading its base's fields
 * first and then its own.
 */
#include "game/Components/Combat/Fighting/FightingProperties.h"

#include "engine/assets/AssetReader.h"

namespace game::Combat {

void FightingProperties::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("beginAttackRange", beginAttackRange);
    reader.Read("endAttackRange", endAttackRange);
    reader.Read("attackCooldown", attackCooldown);
    // Zero is accepted; a negative value such as -0.5 is reported under the field's name.
    if (attackCooldown < 0.0f) reader.Fail("attackCooldown", "must not be negative");
}

void AttackVariantConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("damage", damage);
    reader.Read("animationAttackIndex", animationAttackIndex);
    reader.Read("damageDelay", damageDelay);
    reader.Read("animationDuration", animationDuration);
}

void MeleeFightingProperties::Deserialize(const engine::AssetReader& reader) {
    // The base call also brings the cooldown check to melee assets.
    FightingProperties::Deserialize(reader);
    reader.Read("attackVariants", attackVariants);
}

} // namespace game::Combat
