#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/physics/TriggerListener.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class Collider;
class SphereCollider;
} // namespace engine

namespace game::Combat {

class IDamageable;

// Keeps the living damageables inside its object's trigger sphere and picks one as the target:
// the closest one, chosen again every targetUpdateInterval seconds and at every arrival, or (with
// prioritizeClosestTarget off) the latest arrival. Every change of target is reported once:
// OnTargetLost (the old one) before OnTargetAcquired (the new one).
class TargetTracker : public engine::Component, public engine::TriggerListener, public engine::IDisposable {
public:
    // The new target.
    engine::Signal<IDamageable*> OnTargetAcquired;
    // The previous target; null when that target's object has been destroyed meanwhile.
    engine::Signal<IDamageable*> OnTargetLost;

    float detectionRadius = 15.0f;
    bool prioritizeClosestTarget = true;
    float targetUpdateInterval = 0.2f;

    // Once: makes the sphere a trigger of detectionRadius and starts the periodic choice.
    virtual void Initialize();
    // Uninitialised, no targets, no current target; raises nothing.
    void Dispose() override;

    // The current target, or null (also once its object has been destroyed).
    IDamageable* CurrentTarget() const;
    int TargetsInRangeCount() const { return static_cast<int>(targetsInRange.size()); }
    bool HasCurrentTarget() const { return CurrentTarget() != nullptr; }
    bool IsInitialized() const { return isInitialized; }
    // The targets in arrival order (destroyed ones as null until the next clean-up).
    std::vector<IDamageable*> TargetsInRange() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    // The collider object's living damageable, or false.
    virtual bool IsValidTarget(engine::Collider* collider, IDamageable*& damageable);
    // Distance from the tracker to the damageable's object; lower is better.
    virtual float CalculateTargetPriority(IDamageable* damageable);

    void Awake() override;
    void Update() override;

private:
    // A damageable with a weak handle on the component behind it: a destroyed one reads as none.
    struct Entry {
        IDamageable* damageable = nullptr;
        engine::Ref<engine::Object> owner;
        IDamageable* Get() const { return owner.IsAlive() ? damageable : nullptr; }
    };

    static Entry MakeEntry(IDamageable* damageable);
    static bool IsUsable(const Entry& entry);
    void ChooseClosest(bool forced);
    void SetCurrentTarget(const Entry& target);
    int IndexOf(const IDamageable* damageable) const;

    engine::SphereCollider* detectionCollider = nullptr;
    std::vector<Entry> targetsInRange;
    Entry currentTarget;
    bool isInitialized = false;
    double lastUpdateTime = 0.0;
};

} // namespace game::Combat
