/*
 * Runs a weapon's trigger, shot timing, magazine and reload. Trigger pulls and the per-frame
 * Update both go through AttemptFire, which asks CanFire and then either calls Fire or reports an
 * empty magazine. Fire takes the round, raises the events and may start the reload routine, which
 * refills the magazine when its time is up. Initialize must run before Update does anything, and a
 * derived weapon adds its own shot by overriding Fire.
 */
#include "game/Components/Combat/Weapons/Weapon.h"

#include "game/Components/Combat/Weapons/TargetHitData.h"
#include "game/Components/Combat/Weapons/WeaponStats.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace game::Combat {

void Weapon::Construct(IHitDataProvider* provider) {
    if (!provider) {
        engine::Log::Error("[Weapon] Hit position provider is not set on weapon: {}", gameObject()->name());
        return;
    }
    hitPositionProvider = provider;
    renderers.clear();
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(renderer);
}

void Weapon::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    currentAmmo = MaxAmmo();
    isReloading = false;
    burstShotsRemaining = 0;
    // Dating the last shot one interval before zero makes the first shot due at once: with an
    // interval of 0.5 this is -0.5, and at time 0 the full 0.5 has already passed.
    lastFireTime = weaponProperties ? -static_cast<double>(weaponProperties->FireInterval()) : 0.0;
    if (!muzzlePoint) {
        engine::Log::Error("[Weapon] Muzzle point is not set on weapon: {}", gameObject()->name());
        muzzlePoint = transform();
    }
    OnAmmoChanged.Invoke(currentAmmo, MaxAmmo());
}

engine::Transform* Weapon::MuzzlePoint() const {
    engine::Transform* muzzle = muzzlePoint.Get();
    return muzzle ? muzzle : transform();
}

int Weapon::MaxAmmo() const { return weaponProperties ? weaponProperties->MagazineCapacity() : 0; }

void Weapon::TriggerPull() {
    triggerHeld = true;
    if (!weaponProperties) return;
    switch (weaponProperties->FireMode()) {
        case FireMode::Burst:
            // A pull during a running burst is ignored, so it neither restarts nor lengthens the
            // burst.
            if (burstShotsRemaining > 0) return;
            burstShotsRemaining = weaponProperties->BurstCount();
            AttemptFire();
            return;
        case FireMode::FullAuto:
            // Update does the firing while the trigger is held.
            return;
        case FireMode::SemiAuto:
            AttemptFire();
            return;
    }
}

void Weapon::TriggerRelease() { triggerHeld = false; }

void Weapon::ToggleVisual(bool visible) {
    for (const auto& renderer : renderers) {
        // Renderers destroyed since Construct gathered them are skipped.
        if (engine::MeshRenderer* live = renderer.Get()) live->SetEnabled(visible);
    }
}

void Weapon::Update() {
    if (!isInitialized || !weaponProperties) return;
    if (weaponProperties->FireMode() == FireMode::FullAuto && triggerHeld) AttemptFire();
    // Asking CanFire first keeps a burst that has run out of rounds from raising OnEmpty every
    // frame through AttemptFire.
    if (burstShotsRemaining > 0 && CanFire()) AttemptFire();
}

void Weapon::OnDisable() {
    if (!isReloading) return;
    StopRoutine(_reloadRoutine);
    _reloadRoutine = {};
    // If this stayed set, CanFire and StartReload would both refuse from then on.
    isReloading = false;
}

bool Weapon::CanFire() const {
    if (!weaponProperties || isReloading || currentAmmo < 1) return false;
    if (weaponProperties->FireMode() == FireMode::SemiAuto) return true;
    return engine::Time::time() - lastFireTime >= static_cast<double>(weaponProperties->FireInterval());
}

void Weapon::AttemptFire() {
    if (CanFire()) {
        Fire();
        return;
    }
    // A shot refused because it came too early or during a reload is silent.
    if (currentAmmo <= 0 && !isReloading) OnEmpty.Invoke();
}

void Weapon::Fire() {
    lastFireTime = engine::Time::time();
    --currentAmmo;
    if (weaponProperties && weaponProperties->FireMode() == FireMode::Burst) --burstShotsRemaining;
    if (engine::ParticleSystem* flash = muzzleFlash.Get()) flash->Play();
    OnFire.Invoke();
    OnAmmoChanged.Invoke(currentAmmo, MaxAmmo());
    // Comes last, so listeners hear of the empty magazine before the reload starts.
    if (currentAmmo <= 0 && weaponProperties && weaponProperties->AutoReloadWhenEmpty()) StartReload();
}

void Weapon::StartReload() {
    if (isReloading || currentAmmo >= MaxAmmo()) return;
    if (!isActiveAndEnabled()) {
        engine::Log::Warning("[Weapon] {} cannot reload while switched off", gameObject()->name());
        return;
    }
    isReloading = true;
    OnReloadStart.Invoke();
    _reloadRoutine = StartRoutine(ReloadRoutine());
}

engine::Routine Weapon::ReloadRoutine() {
    const float duration = weaponProperties ? weaponProperties->ReloadDuration() : 0.0f;
    float elapsed = 0.0f;
    // A duration of 0 skips the loop, and with it the division. With a duration of 1 and frames of
    // 0.4 the reports are 0.4, 0.8 and 1.2, and the magazine is filled one frame after the last.
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        OnReloading.Invoke(elapsed / duration);
        co_await engine::NextFrame{};
    }
    _reloadRoutine = {};
    // The state is settled before the events go out, so a listener to OnReloadComplete already
    // sees a full magazine and no reload.
    isReloading = false;
    currentAmmo = MaxAmmo();
    OnReloadComplete.Invoke();
    OnAmmoChanged.Invoke(currentAmmo, MaxAmmo());
}

} // namespace game::Combat
