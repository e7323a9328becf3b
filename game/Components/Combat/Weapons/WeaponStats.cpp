/*
 * Reads a weapon's statistics and works out its damage per body zone. Deserialize reports
 * out-of-range numbers through the reader, and GetDamage scans the zone list anew on each call.
 */
#include "game/Components/Combat/Weapons/WeaponStats.h"

namespace game::Combat {

float WeaponStats::GetDamage(BodyPartType zone) const {
    if (hasCustomDamageToBodyParts) return baseDamage;
    // The earliest entry for a zone wins. With baseDamage 10 and a modifier of 2, that zone takes
    // 20.
    for (const DamageToBodyPart& entry : damageToBodyParts) {
        if (entry.bodyPart == zone) return baseDamage * entry.damageModifier;
    }
    return baseDamage;
}

void WeaponStats::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("baseDamage", baseDamage);
    reader.Read("hasCustomDamageToBodyParts", hasCustomDamageToBodyParts);
    reader.Read("damageToBodyParts", damageToBodyParts);
    reader.Read("fireRate", fireRate);
    reader.Read("reloadDuration", reloadDuration);
    reader.Read("magazineCapacity", magazineCapacity);
    reader.Read("fireMode", fireMode);
    reader.Read("burstCount", burstCount);
    reader.Read("autoReloadWhenEmpty", autoReloadWhenEmpty);
    // FireInterval divides by fireRate, so zero must be refused here.
    if (fireRate <= 0.0f) reader.Fail("fireRate", "must be above 0");
    if (magazineCapacity < 0) reader.Fail("magazineCapacity", "must not be negative");
    if (reloadDuration < 0.0f) reader.Fail("reloadDuration", "must not be negative");
}

} // namespace game::Combat
