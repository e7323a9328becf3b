/*
 * Maintains a list of damageables from trigger events and derives one current target from it.
 * Arrivals, departures and the periodic choice all end in SetCurrentTarget, the one place that
 * raises the signals and also purges dead or destroyed entries. Entries hold weak owners, so a
 * target destroyed between events reads as null. Listeners may change the list while a signal
 * runs, so SetCurrentTarget checks its index again afterwards.
 */
#include "game/Components/Combat/Targeting/TargetTracker.h"

#include "game/Components/Combat/Health/Core/IDamageable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

#include <limits>

namespace game::Combat {

namespace {
constexpr std::size_t EXPECTED_TARGETS = 16;
}

void TargetTracker::Awake() { targetsInRange.reserve(EXPECTED_TARGETS); }

void TargetTracker::Initialize() {
    if (isInitialized) return;
    detectionCollider = gameObject()->GetComponent<engine::SphereCollider>();
    if (detectionCollider) {
        detectionCollider->SetIsTrigger(true);
        detectionCollider->SetRadius(detectionRadius);
    } else {
        engine::Log::Error("[TargetTracker] {} has no sphere collider; nothing will be detected", gameObject()->name());
    }
    lastUpdateTime = engine::Time::time();
    isInitialized = true;
}

void TargetTracker::Dispose() {
    isInitialized = false;
    targetsInRange.clear();
    currentTarget = {};
}

IDamageable* TargetTracker::CurrentTarget() const { return currentTarget.Get(); }

std::vector<IDamageable*> TargetTracker::TargetsInRange() const {
    std::vector<IDamageable*> targets;
    for (const Entry& entry : targetsInRange) targets.push_back(entry.Get());
    return targets;
}

TargetTracker::Entry TargetTracker::MakeEntry(IDamageable* damageable) {
    Entry entry;
    entry.damageable = damageable;
    // The cast reaches the component behind the interface, whose lifetime the weak handle can
    // follow.
    entry.owner = dynamic_cast<engine::Object*>(damageable);
    return entry;
}

bool TargetTracker::IsUsable(const Entry& entry) {
    const IDamageable* damageable = entry.Get();
    return damageable && !damageable->IsDead();
}

bool TargetTracker::IsValidTarget(engine::Collider* collider, IDamageable*& damageable) {
    damageable = collider ? collider->gameObject()->GetComponent<IDamageable>() : nullptr;
    return damageable && !damageable->IsDead();
}

float TargetTracker::CalculateTargetPriority(IDamageable* damageable) {
    const engine::GameObject* object = damageable->GetSceneObject();
    // The largest float can never beat the starting value in ChooseClosest, so a damageable
    // without a scene object is not picked there.
    if (!object) return std::numeric_limits<float>::max();
    return engine::Vector3::Distance(transform()->position(), object->transform()->position());
}

int TargetTracker::IndexOf(const IDamageable* damageable) const {
    for (std::size_t i = 0; i < targetsInRange.size(); ++i) {
        if (targetsInRange[i].Get() == damageable) return static_cast<int>(i);
    }
    return -1;
}

void TargetTracker::OnTriggerEnter(engine::Collider* other) {
    IDamageable* damageable = nullptr;
    if (!IsValidTarget(other, damageable)) return;
    // A target with several colliders enters once for each of them but is listed once.
    if (IndexOf(damageable) >= 0) return;
    const Entry entry = MakeEntry(damageable);
    targetsInRange.push_back(entry);
    if (prioritizeClosestTarget) ChooseClosest(true);
    else SetCurrentTarget(entry);
}

void TargetTracker::OnTriggerExit(engine::Collider* other) {
    if (!other) return;
    // IsValidTarget is not used here because it rejects the dead, and a target that died inside
    // the sphere must still be removed.
    IDamageable* damageable = other->gameObject()->GetComponent<IDamageable>();
    if (!damageable) return;
    const int index = IndexOf(damageable);
    if (index < 0) return;
    targetsInRange.erase(targetsInRange.begin() + index);
    if (currentTarget.Get() != damageable) return;
    Entry next;
    // The first usable entry in arrival order takes over at once; with prioritizeClosestTarget on,
    // the next periodic choice may replace it with a closer one.
    for (const Entry& entry : targetsInRange) {
        if (IsUsable(entry)) {
            next = entry;
            break;
        }
    }
    SetCurrentTarget(next);
}

void TargetTracker::Update() {
    if (isInitialized) ChooseClosest(false);
}

void TargetTracker::ChooseClosest(bool forced) {
    if (!prioritizeClosestTarget || targetsInRange.empty()) return;
    const double now = engine::Time::time();
    // With an interval of 0.2 and a last choice at 1.0 s, a call at 1.1 s returns and one at 1.3 s
    // goes on. A forced choice skips the wait and also restarts it.
    if (!forced && now - lastUpdateTime < static_cast<double>(targetUpdateInterval)) return;
    lastUpdateTime = now;
    Entry best;
    float bestPriority = std::numeric_limits<float>::max();
    for (const Entry& entry : targetsInRange) {
        if (!IsUsable(entry)) continue;
        const float priority = CalculateTargetPriority(entry.damageable);
        // The strict comparison leaves a tie with the earlier arrival.
        if (priority < bestPriority) {
            bestPriority = priority;
            best = entry;
        }
    }
    SetCurrentTarget(best);
}

void TargetTracker::SetCurrentTarget(const Entry& target) {
    const Entry old = currentTarget;
    // Stored before the signals, so a listener that asks for CurrentTarget already gets the new
    // one.
    currentTarget = target;
    IDamageable* newTarget = target.Get();
    const bool oldWasSet = old.damageable != nullptr;
    // A destroyed old target reads as null and would look equal to an empty new one; the second
    // test makes sure its loss is still reported.
    if (old.Get() != newTarget || (oldWasSet && !old.owner.IsAlive())) {
        if (oldWasSet) OnTargetLost.Invoke(old.Get());
        if (newTarget) OnTargetAcquired.Invoke(newTarget);
    }
    // Walking backwards keeps the remaining indices valid after an erase.
    for (std::size_t i = targetsInRange.size(); i-- > 0;) {
        if (i >= targetsInRange.size()) continue; // a listener shrank the list
        if (IsUsable(targetsInRange[i])) continue;
        const Entry removed = targetsInRange[i];
        targetsInRange.erase(targetsInRange.begin() + static_cast<std::ptrdiff_t>(i));
        // The raw pointers are compared because Get would give null for a destroyed target. If the
        // purged entry is the current target, the nested call reports its loss and purges the list
        // itself.
        if (removed.damageable == currentTarget.damageable && currentTarget.damageable) SetCurrentTarget(Entry{});
    }
}

} // namespace game::Combat
