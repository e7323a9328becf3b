#pragma once

#include "game/Components/Combat/Weapons/SurfaceType.h"

#include "engine/physics/RaycastHit.h"
#include "engine/signals/Signal.h"

namespace game::Combat {

class HitDecal;

// Where a projectile struck: a copy of the impact ray's hit (empty when the ray found nothing).
// The collider is valid for the frame of the impact.
struct HitData {
    engine::RaycastHit hit;
};

// Something that reports projectile impacts.
class ICastProjectileHit {
public:
    virtual ~ICastProjectileHit() = default;
    // Adds a listener of impacts; returns the token RemoveOnProjectileHit takes.
    virtual engine::SubscriptionToken AddOnProjectileHit(engine::Signal<const HitData&>::Handler handler) = 0;
    virtual void RemoveOnProjectileHit(engine::SubscriptionToken token) = 0;
};

// Something that hands out impact decals by surface type.
class IGetDecal {
public:
    virtual ~IGetDecal() = default;
    // A decal taken from a pool, or null when there is none for the type.
    virtual HitDecal* GetDecal(SurfaceType surfaceType) = 0;
};

} // namespace game::Combat
