/*
 * Flies a pooled projectile from launch to a single hit or the end of its lifetime, then hands it
 * back through OnProjectileReturnToPool. Initialize resets the flight state and either launches
 * the body with one velocity change or leaves the steering to Update when the target is locked.
 * ProcessTriggerEnter turns the first accepted contact into damage and signals. The projectile
 * must be placed and aimed before Initialize, which reads its position and forward direction.
 */
#include "game/Components/Combat/Weapons/Projectile.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"
#include "game/Components/Combat/Health/HealthDamageablePart.h"
#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/ProjectileWeapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace game::Combat {

void Projectile::Awake() {
    rb = gameObject()->GetComponent<engine::Rigidbody>();
    if (!rb) engine::Log::Error("[Projectile] {} has no rigid body", gameObject()->name());
}

engine::SubscriptionToken Projectile::AddOnProjectileHit(engine::Signal<const HitData&>::Handler handler) {
    return OnProjectileHit.Subscribe(std::move(handler));
}

void Projectile::RemoveOnProjectileHit(engine::SubscriptionToken token) { OnProjectileHit.Unsubscribe(token); }

HitDecal* Projectile::GetDecal(SurfaceType surfaceType) {
    // The weapon may be gone while its projectile still flies; there is then no decal.
    ProjectileWeapon* owner = weapon.Get();
    return owner ? owner->GetDecal(surfaceType) : nullptr;
}

ProjectileWeapon* Projectile::Weapon() const { return weapon.Get(); }

void Projectile::Initialize(engine::GameObject* shooterObject, ProjectileWeapon* firingWeapon, const ProjectileProperties* properties,
                            std::optional<TargetHitData> hitData) {
    shooter = shooterObject;
    weapon = firingWeapon;
    projectileProperties = properties;
    targetHitData = std::move(hitData);
    // A locked projectile gets no push here, since Update moves it step by step towards the
    // target.
    if (properties && !properties->lockOnTarget && rb) {
        rb->SetUseGravity(properties->useGravity);
        // A reused body may still carry the motion of its last flight, which would add to the new
        // launch.
        rb->SetVelocity(engine::Vector3::zero());
        rb->SetAngularVelocity(engine::Vector3::zero());
        const float multiplier = targetHitData ? targetHitData->projectileSpeedMultiplier : 1.0f;
        // VelocityChange ignores mass, so a speed of 20 with a multiplier of 1.5 launches at 30
        // units per second.
        rb->AddForce(transform()->forward() * (properties->projectileSpeed * multiplier), engine::ForceMode::VelocityChange);
    }
    hasHit = false;
    _alreadyReturnedToPool = false;
    // Kept as the start of the impact ray in ProcessTriggerEnter.
    _originPosition = transform()->position();
    if (engine::ParticleSystem* trail = trailEffect.Get()) trail->Play();
    _elapsed = 0.0f;
    _flying = true;
}

void Projectile::Update() {
    if (!_flying || _alreadyReturnedToPool) return;
    const float dt = engine::Time::deltaTime();
    if (projectileProperties && projectileProperties->lockOnTarget && !hasHit && targetHitData) {
        const engine::Vector3 position = rb ? rb->position() : transform()->position();
        const engine::Vector3 goal = targetHitData->GetHitTransformPosition();
        // Speed 20, multiplier 1.5 and a frame of 0.02 s give a step of 0.6; MoveTowards stops at
        // the goal instead of passing it.
        const float step = projectileProperties->projectileSpeed * targetHitData->projectileSpeedMultiplier * dt;
        const engine::Vector3 next = engine::Vector3::MoveTowards(position, goal, step);
        const engine::Vector3 toGoal = goal - position;
        if (rb) {
            rb->MovePosition(next);
            // At the goal there is no direction left to look along, so the last rotation stays.
            if (toGoal.SqrMagnitude() >= 1e-10f) rb->MoveRotation(engine::Quaternion::LookRotation(toGoal.Normalized()));
        } else {
            transform()->SetPosition(next);
            if (toGoal.SqrMagnitude() >= 1e-10f) transform()->SetRotation(engine::Quaternion::LookRotation(toGoal.Normalized()));
        }
    }
    // Without properties the lifetime is zero and the projectile returns on its first update.
    const float lifetime = projectileProperties ? projectileProperties->projectileLifetime : 0.0f;
    _elapsed += dt;
    if (_elapsed >= lifetime) ReturnToPool();
}

void Projectile::ReturnToPool() {
    if (_alreadyReturnedToPool) return;
    // Both flags change before the signal, so a listener that calls back in here cannot return the
    // projectile twice.
    _alreadyReturnedToPool = true;
    _flying = false;
    OnProjectileReturnToPool.Invoke(this);
}

void Projectile::ProcessTriggerEnter(engine::Collider* other) {
    // One flight makes one hit; contacts after it, or after the return, are ignored.
    if (!other || hasHit || !_flying) return;
    engine::GameObject* hitObject = other->gameObject();
    if (projectileProperties && projectileProperties->hitOnlyTarget) {
        const engine::Transform* target = targetHitData ? targetHitData->hitTransform.Get() : nullptr;
        // The target's colliders may sit on child objects of the aimed-at transform.
        bool onTarget = false;
        for (const engine::Transform* node = hitObject->transform(); node && target; node = node->parent()) {
            if (node == target) {
                onTarget = true;
                break;
            }
        }
        // Leaves hasHit unset, so the projectile flies on through anything else. With no target
        // set, it passes through everything.
        if (!onTarget) return;
    }
    hasHit = true;
    IDamageable* damageable = hitObject->GetComponentInParent<IDamageable>();
    BodyPartType zone = BodyPartType::Unknown;
    // Only a HealthDamageablePart names a zone; other damageables are charged at the Unknown rate.
    if (auto* part = dynamic_cast<HealthDamageablePart*>(damageable)) zone = part->BodyPartType();

    HitData hitData;
    const engine::Vector3 position = rb ? rb->position() : transform()->position();
    const engine::Vector3 travel = position - _originPosition;
    // The trigger contact brings no hit point, so a ray is cast back over the flight path, limited
    // to the struck object's layer. The extra tenth lets it reach a surface just ahead of the
    // projectile's centre: 10 units of travel give a ray of 11.
    engine::Physics::Raycast(_originPosition, travel, travel.Magnitude() * 1.1f, engine::LayerMask::FromLayer(hitObject->layer()), hitData.hit);

    const ProjectileWeapon* owner = weapon.Get();
    // A weapon that is gone or has no properties gives zero damage, but the hit is still reported.
    const float amount = owner && owner->Properties() ? owner->Properties()->GetDamage(zone) : 0.0f;
    DamageData damage(shooter.Get(), amount, hitData.hit.point);
    if (damageable) damageable->TakeDamage(damage);

    // Both signals also fire for surfaces that take no damage, and they come before the return so
    // listeners run while the projectile is still out of the pool.
    OnProjectileHit.Invoke(hitData);
    OnProjectileDamage.Invoke(damage);
    ReturnToPool();
    if (engine::ParticleSystem* trail = trailEffect.Get()) trail->Stop();
}

} // namespace game::Combat
