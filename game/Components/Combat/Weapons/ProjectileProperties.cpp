/*
 * Loads a surface decal entry, a projectile's flight settings and a projectile weapon's statistics
 * from asset data. Each override lets its base class read first, then fills its own fields, and
 * the two counts are checked once they have been read.
 */
#include "game/Components/Combat/Weapons/ProjectileProperties.h"

#include "engine/assets/AssetReader.h"

namespace game::Combat {

void ProjectileDecal::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("surfaceType", surfaceType);
    reader.Read("decal", decal);
}

void ProjectileProperties::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("projectileTemplate", projectileTemplate);
    reader.Read("projectileDecals", projectileDecals);
    reader.Read("decalPoolSize", decalPoolSize);
    reader.Read("projectileSpeed", projectileSpeed);
    reader.Read("projectileLifetime", projectileLifetime);
    reader.Read("useGravity", useGravity);
    reader.Read("lockOnTarget", lockOnTarget);
    reader.Read("hitOnlyTarget", hitOnlyTarget);
    // Zero passes; only a negative size is reported.
    if (decalPoolSize < 0) reader.Fail("decalPoolSize", "must not be negative");
}

void ProjectileWeaponProperties::Deserialize(const engine::AssetReader& reader) {
    WeaponStats::Deserialize(reader);
    reader.ReadRef("projectileProperties", projectileProperties);
    reader.Read("projectilesPerShot", projectilesPerShot);
    reader.Read("spread", spread);
    // Zero is accepted too: the weapon's firing loop then launches nothing, though the shot still
    // costs a round.
    if (projectilesPerShot < 0) reader.Fail("projectilesPerShot", "must not be negative");
}

} // namespace game::Combat
