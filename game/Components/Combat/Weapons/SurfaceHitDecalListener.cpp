/*
 * Leaves an impact decal where a projectile strikes a marked surface. Awake finds the hit source
 * and the decal source on its own object and subscribes to hits; each hit then looks up the struck
 * object's surface type, asks for a matching decal and places it. OnDestroy ends the subscription.
 */
#include "game/Components/Combat/Weapons/SurfaceHitDecalListener.h"

#include "game/Components/Combat/Weapons/HitDecal.h"
#include "game/Components/Combat/Weapons/Surface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace game::Combat {

void SurfaceHitDecalListener::Awake() {
    hitCaster = gameObject()->GetComponent<ICastProjectileHit>();
    decalProvider = gameObject()->GetComponent<IGetDecal>();
    if (!hitCaster) {
        engine::Log::Error("[SurfaceHitEffectSpawner] No component with ICastProjectileHit found on {}", gameObject()->name());
        return;
    }
    if (!decalProvider) {
        engine::Log::Error("[SurfaceHitEffectSpawner] No component with IGetDecal found on {}", gameObject()->name());
        return;
    }
    // Subscribing only once both sources are found is what lets OnHit use decalProvider without a
    // null check.
    _token = hitCaster->AddOnProjectileHit([this](const HitData& hitData) { OnHit(hitData); });
}

void SurfaceHitDecalListener::OnDestroy() {
    // A zero token means Awake never subscribed, so there is nothing to remove.
    if (hitCaster && _token) hitCaster->RemoveOnProjectileHit(_token);
    _token = 0;
}

void SurfaceHitDecalListener::OnHit(const HitData& hitData) {
    if (!hitData.hit.collider) {
        engine::Log::Error("[SurfaceHitEffectSpawner] Hit data is null");
        return;
    }
    const ISurface* surface = hitData.hit.collider->gameObject()->GetComponent<ISurface>();
    // An object without an ISurface is an ordinary case: it gets no decal and no log entry.
    if (!surface) return;
    const SurfaceType type = surface->GetSurfaceType();
    HitDecal* decal = decalProvider->GetDecal(type);
    if (!decal) {
        engine::Log::Error("[SurfaceHitEffectSpawner] No decal found for surface type: {}", EnumName(type));
        return;
    }
    SpawnHitEffect(decal, hitData);
}

void SurfaceHitDecalListener::SpawnHitEffect(HitDecal* decal, const HitData& hitData) {
    decal->Initialize(hitData.hit, hitData.hit.collider->transform()->parent());
}

} // namespace game::Combat
