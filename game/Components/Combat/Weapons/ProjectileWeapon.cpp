/*
 * Turns each shot of the base weapon into pooled projectiles and hands out impact decals by
 * surface type. Initialize builds the pools from the weapon's statistics; Fire then takes
 * projectiles from their pool, places them at the muzzle, turns them towards the aim and launches
 * them. A projectile reports back through its signals: hits are passed on as OnHitSomething, and a
 * finished flight puts it back in the pool. Decals find their way back through a callback set each
 * time one is handed out.
 */
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"

#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/TargetHitData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace game::Combat {

// The base Initialize, called last, is what sets isInitialized. A weapon with the wrong kind of
// statistics returns before that, so it stays uninitialised, its Update does nothing, and a later
// call may try again.
void ProjectileWeapon::Initialize() {
    if (isInitialized) return;
    projectileWeaponProperties = dynamic_cast<const ProjectileWeaponProperties*>(weaponProperties);
    if (!projectileWeaponProperties) {
        engine::Log::Error("[ProjectileWeapon] ProjectileWeapon requires ProjectileWeaponProperties, but received: {}",
                           weaponProperties ? engine::TypeName(typeid(*weaponProperties)) : std::string("null"));
        return;
    }
    const ProjectileProperties* properties = projectileWeaponProperties->projectileProperties;
    if (properties && properties->projectileTemplate.IsSet()) {
        projectilePool = std::make_unique<PoolComponent<Projectile>>();
        projectilePool->Initialize(properties->projectileTemplate.name, PROJECTILE_POOL_SIZE);
        // A pool that came up empty is dropped here, so SpawnProjectile sees a null pool and
        // returns quietly on each shot instead of asking for projectiles that cannot exist.
        if (projectilePool->GetAvailableObjects().empty()) {
            engine::Log::Error("[ProjectileWeapon] The projectile template '{}' has no Projectile component; {} fires nothing",
                               properties->projectileTemplate.name, gameObject()->name());
            projectilePool->Clear();
            projectilePool.reset();
        }
    }
    if (properties) {
        for (const ProjectileDecal* entry : properties->projectileDecals) {
            if (!entry || !entry->decal.IsSet()) continue;
            auto pool = std::make_shared<PoolComponent<HitDecal>>();
            pool->Initialize(entry->decal.name, properties->decalPoolSize);
            auto& slot = decalPools[entry->surfaceType];
            // When two entries name the same surface type the later one wins; the earlier pool is
            // cleared before it is replaced.
            if (slot) slot->Clear();
            slot = std::move(pool);
        }
    }
    Weapon::Initialize();
}

void ProjectileWeapon::Dispose() {
    if (projectilePool) projectilePool->Clear();
    projectilePool.reset();
}

void ProjectileWeapon::OnDestroy() { Dispose(); }

HitDecal* ProjectileWeapon::GetDecal(SurfaceType surfaceType) {
    const auto found = decalPools.find(surfaceType);
    if (found == decalPools.end()) {
        engine::Log::Error("[ProjectileWeapon] Decal pool not found for surface type: {}", EnumName(surfaceType));
        return nullptr;
    }
    HitDecal* decal = found->second->Get(true);
    if (!decal) return nullptr;
    // The callback holds the pool weakly, so a decal that outlives the pool neither keeps it alive
    // nor reaches into freed memory; its return then simply does nothing.
    std::weak_ptr<PoolComponent<HitDecal>> pool = found->second;
    engine::Ref<HitDecal> decalRef(decal);
    decal->OnDecalReturnToPool = [pool, decalRef] {
        if (auto live = pool.lock()) live->ReturnToPool(decalRef.Get());
    };
    return decal;
}

PoolComponent<HitDecal>* ProjectileWeapon::GetDecalPool(SurfaceType surfaceType) {
    const auto found = decalPools.find(surfaceType);
    if (found == decalPools.end()) {
        engine::Log::Error("[ProjectileWeapon] Decal pool not found for surface type: {}", EnumName(surfaceType));
        return nullptr;
    }
    return found->second.get();
}

void ProjectileWeapon::Fire() {
    // The base shot takes one round however many projectiles follow: with projectilesPerShot at 5,
    // one round launches five. It may also start an automatic reload, which does not hold back the
    // projectiles of this shot.
    Weapon::Fire();
    if (!projectileWeaponProperties || !projectileWeaponProperties->projectileProperties ||
        !projectileWeaponProperties->projectileProperties->projectileTemplate.IsSet()) {
        engine::Log::Error("[ProjectileWeapon] Projectile properties or the projectile template reference are missing on {}", gameObject()->name());
        return;
    }
    for (int i = 0; i < projectileWeaponProperties->projectilesPerShot; ++i) SpawnProjectile();
}

// The two angles are drawn separately, so shots fill a square rather than a cone: with an amount
// of 2 each angle lies within 2 degrees, and a corner shot strays by about 2.8.
engine::Quaternion ProjectileWeapon::CalculateSpread(float spreadAmount) {
    if (spreadAmount <= 0.0f) return engine::Quaternion::identity();
    const float x = engine::Random::Range(-spreadAmount, spreadAmount);
    const float y = engine::Random::Range(-spreadAmount, spreadAmount);
    return engine::Quaternion::Euler(x, y, 0.0f);
}

void ProjectileWeapon::SpawnProjectile() {
    if (!projectilePool) return;
    const engine::Quaternion spread = CalculateSpread(projectileWeaponProperties->spread);
    engine::Transform* muzzle = MuzzlePoint();
    const engine::Vector3 muzzlePosition = muzzle->position();
    engine::Vector3 direction = muzzle->forward();
    if (hitPositionProvider) {
        if (const std::optional<TargetHitData> aim = hitPositionProvider->GetHitData()) {
            const engine::Vector3 toTarget = aim->hitPosition - muzzlePosition;
            // A target at the muzzle gives no direction: fly along the muzzle.
            if (toTarget.Magnitude() > 1e-5f) direction = toTarget.Normalized();
        }
    } else {
        engine::Log::Error("[ProjectileWeapon] Target center provider is not set.");
    }
    Projectile* projectile = projectilePool->Get(true);
    if (!projectile) return;
    engine::Transform* shot = projectile->transform();
    shot->SetPosition(muzzlePosition);
    // With the spread on the right it turns about the shot's own axes, so the scatter is centred
    // on the aim whichever way the weapon faces. The pose has to be set before the projectile's
    // Initialize, which starts the flight from where it stands.
    shot->SetRotation(engine::Quaternion::LookRotation(direction) * spread);
    // Only the x scale is used, for all three axes, so the projectile is scaled evenly even on an
    // unevenly scaled weapon.
    const float scale = transform()->lossyScale().x;
    shot->SetLocalScale({scale, scale, scale});
    // Pooled projectiles come round again. Subscribing on every shot would raise OnHitSomething
    // once for each earlier use, three times on the third flight, for instance.
    if (projectile->_wiredTo != this) {
        projectile->_wiredTo = this;
        projectile->OnProjectileHit.Subscribe([this](const HitData& hitData) { OnProjectileHit(hitData); });
        projectile->OnProjectileReturnToPool.Subscribe([this](Projectile* returned) { OnProjectileReturnToPool(returned); });
    }
    projectile->Initialize(gameObject(), this, projectileWeaponProperties->projectileProperties,
                           hitPositionProvider ? hitPositionProvider->GetHitData() : std::nullopt);
}

void ProjectileWeapon::OnProjectileHit(const HitData& hitData) { OnHitSomething.Invoke(hitData); }

void ProjectileWeapon::OnProjectileReturnToPool(Projectile* projectile) {
    // The check ignores a projectile that the pool no longer counts as in use, as well as reports
    // that arrive after Dispose has dropped the pool.
    if (projectilePool && projectilePool->IsInUse(projectile)) projectilePool->ReturnToPool(projectile);
}

} // namespace game::Combat
