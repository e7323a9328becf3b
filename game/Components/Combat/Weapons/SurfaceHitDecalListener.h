#pragma once

#include "game/Components/Combat/Weapons/HitData.h"

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

namespace game::Combat {

class HitDecal;

// On a projectile: leaves the matching decal wherever the projectile strikes a surface.
class SurfaceHitDecalListener : public engine::Component {
public:
    // Parents the decal under the parent of the struck collider and places it at the hit.
    virtual void SpawnHitEffect(HitDecal* decal, const HitData& hitData);

protected:
    // Finds the impact source and decal source on its own object (logged when one is missing).
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnHit(const HitData& hitData);

    ICastProjectileHit* hitCaster = nullptr;
    IGetDecal* decalProvider = nullptr;
    engine::SubscriptionToken _token = 0;
};

} // namespace game::Combat
