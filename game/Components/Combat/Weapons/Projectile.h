#pragma once

#include "game/Components/Combat/Health/Core/Data/DamageData.h"
#include "game/Components/Combat/Weapons/HitData.h"
#include "game/Components/Combat/Weapons/TargetHitData.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/TriggerListener.h"
#include "engine/signals/Signal.h"

#include <optional>

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace game::Combat {

class ProjectileProperties;
class ProjectileWeapon;

// A pooled shot on an object with a rigid body and a trigger collider: straight physical flight
// (one launch velocity) or homing flight to the target's centre; it strikes the first object its
// trigger meets (only the target with hitOnlyTarget), damages it when it is damageable and goes
// back to its weapon's pool, as it does when its lifetime runs out.
class Projectile : public engine::Component, public engine::TriggerListener, public ICastProjectileHit, public IGetDecal {
public:
    engine::Ref<engine::ParticleSystem> trailEffect;

    engine::Signal<Projectile*> OnProjectileReturnToPool;
    engine::Signal<const HitData&> OnProjectileHit;
    engine::Signal<DamageData&> OnProjectileDamage;

    engine::SubscriptionToken AddOnProjectileHit(engine::Signal<const HitData&>::Handler handler) override;
    void RemoveOnProjectileHit(engine::SubscriptionToken token) override;
    // The firing weapon's decal for the surface type; null without a weapon.
    HitDecal* GetDecal(SurfaceType surfaceType) override;
    // Starts a flight from where the projectile stands now. `weapon` may be null (no damage
    // statistics: the hit deals 0, and nobody takes the projectile back).
    virtual void Initialize(engine::GameObject* shooter, ProjectileWeapon* weapon, const ProjectileProperties* properties,
                            std::optional<TargetHitData> targetHitData);
    // Handles what the trigger met (see the class comment).
    virtual void ProcessTriggerEnter(engine::Collider* other);

    void OnTriggerEnter(engine::Collider* other) override { ProcessTriggerEnter(other); }

    bool HasHit() const { return hasHit; }
    bool IsFlying() const { return _flying; }
    const engine::Vector3& OriginPosition() const { return _originPosition; }
    const std::optional<TargetHitData>& GetTargetHitData() const { return targetHitData; }
    ProjectileWeapon* Weapon() const;

protected:
    void Awake() override;
    // Homing step and lifetime count.
    void Update() override;

private:
    friend class ProjectileWeapon;

    void ReturnToPool();

    engine::Rigidbody* rb = nullptr;
    bool hasHit = false;
    engine::Ref<engine::GameObject> shooter;
    bool _alreadyReturnedToPool = false;
    bool _flying = false;
    float _elapsed = 0.0f;
    engine::Vector3 _originPosition;
    const ProjectileProperties* projectileProperties = nullptr;
    engine::Ref<ProjectileWeapon> weapon;
    std::optional<TargetHitData> targetHitData;
    // The weapon that already listens to this instance (it listens once, not once per shot).
    const ProjectileWeapon* _wiredTo = nullptr;
};

} // namespace game::Combat
