#pragma once

#include "game/Components/Combat/Weapons/SurfaceType.h"
#include "game/Components/Combat/Weapons/WeaponStats.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <vector>

namespace game::Combat {

// The impact decal for one surface type ({"$type": "ProjectileDecal"}).
class ProjectileDecal : public engine::Asset {
public:
    Combat::SurfaceType surfaceType = Combat::SurfaceType::None;
    // A prefab whose tree holds a HitDecal.
    engine::PrefabReference decal;

    void Deserialize(const engine::AssetReader& reader) override;
};

// How a weapon's projectiles fly ({"$type": "ProjectileProperties"}).
class ProjectileProperties : public engine::Asset {
public:
    // A prefab whose tree holds a Projectile.
    engine::PrefabReference projectileTemplate;
    std::vector<ProjectileDecal*> projectileDecals;
    int decalPoolSize = 10;
    float projectileSpeed = 30.0f;
    float projectileLifetime = 5.0f;
    bool useGravity = false;
    // Homing flight when set; one launch velocity when clear.
    bool lockOnTarget = false;
    // Only the aimed-at object stops the projectile.
    bool hitOnlyTarget = false;

    const engine::PrefabReference& ProjectileTemplate() const { return projectileTemplate; }
    const std::vector<ProjectileDecal*>& ProjectileDecals() const { return projectileDecals; }
    int DecalPoolSize() const { return decalPoolSize; }
    float ProjectileVelocity() const { return projectileSpeed; }
    float ProjectileLifetime() const { return projectileLifetime; }
    bool UseGravity() const { return useGravity; }
    bool LockOnTarget() const { return lockOnTarget; }
    bool HitOnlyTarget() const { return hitOnlyTarget; }

    void Deserialize(const engine::AssetReader& reader) override;
};

// The statistics of a weapon that fires projectiles ({"$type": "ProjectileWeaponProperties"}).
class ProjectileWeaponProperties : public WeaponStats {
public:
    ProjectileProperties* projectileProperties = nullptr;
    int projectilesPerShot = 1;
    // Degrees, drawn independently about x and y for each projectile.
    float spread = 2.0f;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game::Combat
