#pragma once

#include "game/Components/Combat/Weapons/HitData.h"

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class MeshRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game::Combat {

class IHitDataProvider;
class WeaponStats;

// A weapon with a magazine, a timed reload and three fire modes: SemiAuto fires once per trigger
// pull, FullAuto fires while the trigger is held, Burst fires burstCount shots per pull. Shots are
// at least 60 / fireRate seconds apart (SemiAuto only by pulls); at most one shot per frame.
class Weapon : public engine::Component, public engine::IDisposable {
public:
    // Where shots start; the weapon's own transform when unset.
    engine::Ref<engine::Transform> muzzlePoint;
    engine::Ref<engine::ParticleSystem> muzzleFlash;
    WeaponStats* weaponProperties = nullptr;

    engine::Signal<> OnFire;
    engine::Signal<> OnReloadStart;
    engine::Signal<> OnReloadComplete;
    // Elapsed / duration, once a frame while reloading (the last report may exceed 1).
    engine::Signal<float> OnReloading;
    engine::Signal<> OnEmpty;
    // (current, capacity)
    engine::Signal<int, int> OnAmmoChanged;
    engine::Signal<const HitData&> OnHitSomething;

    // Stores the aim provider and gathers the renderers of this tree (for ToggleVisual); a null
    // provider is logged and changes nothing.
    void Construct(IHitDataProvider* provider);
    // Once: a full magazine, no reload, no burst, ready to fire at once; raises OnAmmoChanged.
    virtual void Initialize();
    virtual void TriggerPull();
    // Shows or hides every renderer gathered by Construct.
    virtual void ToggleVisual(bool visible);
    // Only lets go of the trigger (a pending burst goes on).
    virtual void TriggerRelease();
    // Starts a reload unless one runs or the magazine is full.
    virtual void StartReload();
    // Nothing here; derived weapons release what they made.
    void Dispose() override {}

    engine::Transform* MuzzlePoint() const;
    WeaponStats* Properties() const { return weaponProperties; }
    int CurrentAmmo() const { return currentAmmo; }
    // The magazine capacity, or 0 without stats.
    int MaxAmmo() const;
    bool IsReloading() const { return isReloading; }
    double LastFireTime() const { return lastFireTime; }
    bool IsInitialized() const { return isInitialized; }
    bool IsTriggerHeld() const { return triggerHeld; }
    int BurstShotsRemaining() const { return burstShotsRemaining; }

protected:
    void Update() override;
    // A reload cut off by switching the weapon off is dropped (the magazine stays as it was),
    // so the weapon is never left reloading for ever.
    void OnDisable() override;

    virtual engine::Routine ReloadRoutine();
    virtual bool CanFire() const;
    virtual void AttemptFire();
    // Takes a round and raises the shot's events; auto-reloads an emptied magazine when set.
    virtual void Fire();

    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    int currentAmmo = 0;
    bool isReloading = false;
    // Engine time (double, so shot spacing stays exact over long runs).
    double lastFireTime = 0.0;
    int burstShotsRemaining = 0;
    bool triggerHeld = false;
    IHitDataProvider* hitPositionProvider = nullptr;
    bool isInitialized = false;

private:
    engine::RoutineHandle _reloadRoutine;
};

} // namespace game::Combat
