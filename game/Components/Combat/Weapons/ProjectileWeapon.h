#pragma once

#include "game/Components/Combat/Weapons/HitDecal.h"
#include "game/Components/Combat/Weapons/Projectile.h"
#include "game/Components/Combat/Weapons/SurfaceType.h"
#include "game/Components/Combat/Weapons/Weapon.h"
#include "game/Components/Pool/PoolComponent.h"

#include <map>
#include <memory>

namespace game::Combat {

class ProjectileWeaponProperties;

// A weapon that fires pooled projectiles with spread, and keeps one pool of impact decals per
// surface type.
class ProjectileWeapon : public Weapon {
public:
    static constexpr int PROJECTILE_POOL_SIZE = 10;

    // Needs ProjectileWeaponProperties (logged, left uninitialised otherwise); makes the projectile
    // pool (10 up front, under "<template>_Pool") and the decal pools, then the base set-up.
    void Initialize() override;
    // Returns every projectile in flight and destroys the projectile pool.
    void Dispose() override;

    // A decal from that surface type's pool, which takes it back when it is done; null (logged)
    // when there is no pool for the type.
    HitDecal* GetDecal(SurfaceType surfaceType);
    // That surface type's pool, or null (logged).
    PoolComponent<HitDecal>* GetDecalPool(SurfaceType surfaceType);

    const ProjectileWeaponProperties* ProjectileWeaponStats() const { return projectileWeaponProperties; }
    PoolComponent<Projectile>* ProjectilePool() const { return projectilePool.get(); }

protected:
    // The base shot, then projectilesPerShot projectiles.
    void Fire() override;
    void OnDestroy() override;
    virtual void SpawnProjectile();
    // Euler angles (random in [-spread, spread] about x and y, 0 about z); identity for no spread.
    virtual engine::Quaternion CalculateSpread(float spreadAmount);

    void OnProjectileHit(const HitData& hitData);
    void OnProjectileReturnToPool(Projectile* projectile);

    const ProjectileWeaponProperties* projectileWeaponProperties = nullptr;
    std::unique_ptr<PoolComponent<Projectile>> projectilePool;
    // Shared so that a decal still on a surface can find out that its pool is gone.
    std::map<SurfaceType, std::shared_ptr<PoolComponent<HitDecal>>> decalPools;
};

} // namespace game::Combat
