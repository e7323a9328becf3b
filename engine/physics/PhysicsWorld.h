#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BroadPhaseGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class GameObject;
class Rigidbody;
class Transform;
class TriggerListener;

// The state behind Physics: the enabled colliders and bodies, the contacts found by the last
// step, and the indexed shapes that queries read. Game code uses Physics; colliders and bodies
// register themselves here.
//
// A step moves the bodies, measures every collider, finds the touching pairs and compares them
// with the previous step's: new pairs raise Enter, kept pairs Stay, lost pairs Exit. Pairs are
// delivered in the order of the lower collider's creation, then the other's; within a pair the
// earlier-made collider's side hears first. A collider that leaves (disabled, its object
// deactivated or destroyed) ends its pairs at once with one Exit each, on both sides, while both
// objects still exist. A callback never reaches a destroyed object.
class PhysicsWorld {
public:
    static PhysicsWorld& Instance() {
        // Never freed: colliders may leave the world while statics are torn down.
        static PhysicsWorld* world = new PhysicsWorld();
        return *world;
    }

    // Called by colliders and bodies from OnEnable / OnDisable.
    void Register(Collider* collider);
    void Unregister(Collider* collider);
    // Drops a collider that is being freed without having left: no exits, its contacts vanish.
    void Forget(Collider* collider);
    // Called by colliders as they are made and freed: the world's per-collider lists get room for
    // every collider that exists, so enabling one during play never grows them.
    void ColliderMade();
    void ColliderFreed();
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    // Drops a body that is being freed without having left: every collider looks again.
    void Forget(Rigidbody* body);
    // Something that queries see changed: they look for moved colliders again.
    void MarkDirty() { _dirty = true; }
    // A registered collider's volume or trigger flag changed: it is measured again.
    void ShapeChanged(const Collider* collider);
    // A registered collider's transform moved: it is measured again when the world next syncs.
    void ColliderMoved(const Collider* collider);
    // The registered, already driven collider at `registryIndex` was given a new pose.
    void DrivenPoseChanged(std::size_t registryIndex) {
        Tracked& tracked = _tracked[registryIndex];
        tracked.shapeStale = true;
        _dirty = true;
        if (!tracked.queued) Queue(registryIndex);
    }

    // Runs the fixed steps that the scaled time of this frame makes due.
    void RunFixedSteps();
    // Runs one step of `step` seconds; refused (logged) from inside a step's callbacks.
    void Simulate(float step);
    // Measures every collider now, so that queries see where things are.
    void SyncTransforms();

    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers);
    int OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::span<Collider*> results,
                      QueryTriggerInteraction triggers);
    int OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::vector<Collider*>& results,
                      QueryTriggerInteraction triggers);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }
    const Vector3& gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    BroadPhaseGrid& grid() { return _grid; }

    // Pairs touching as of the last step.
    std::size_t ContactCount() const { return _contacts.size(); }
    std::size_t ColliderCount() const { return _colliders.size(); }
    // Default settings, no time left over and no contacts (none raises an exit); registered
    // colliders and bodies stay.
    void ResetState();

private:
    static constexpr int MAX_STEPS_PER_FRAME = 16;
    static constexpr double STEP_TOLERANCE = 1e-6;

    enum class Phase : std::uint8_t { Enter, Stay, Exit };

    struct Proxy {
        Collider* collider = nullptr;
        Rigidbody* body = nullptr;
        std::uint64_t order = 0;
        int layer = 0;
        bool trigger = false;
    };

    // What a step needs to tell whether a collider must be measured again, beside its proxy.
    struct Tracked {
        const Transform* transform = nullptr;
        std::uint64_t version = 0;
        std::uint64_t hierarchy = 0;
        // Measure again whatever the version says (new, or its volume changed).
        bool shapeStale = true;
        // Look for the attached body again (new, or a body above it came or went).
        bool bodyStale = true;
        // In _moved, waiting to be measured.
        bool queued = false;
        // Its owner gives its pose (Collider::DrivePose): the transform is not read.
        bool driven = false;
    };

    struct Contact {
        Ref<Collider> low;
        Ref<Collider> high;
        std::uint64_t lowOrder = 0;
        std::uint64_t highOrder = 0;
        std::uint32_t lowRegistration = 0;
        std::uint32_t highRegistration = 0;
        // Bit 0: the low side heard Enter; bit 1: the high side did.
        std::uint8_t notified = 0;

        bool operator<(const Contact& other) const {
            return lowOrder != other.lowOrder ? lowOrder < other.lowOrder : highOrder < other.highOrder;
        }
    };

    struct Event {
        Phase phase = Phase::Enter;
        Contact contact;
    };

    // Leaves the lists; a collider whose object is being freed no longer listens to its transform.
    void RemoveFromRegistry(Collider* collider, bool transformAlive);
    void Queue(std::size_t index);
    // Measures collider `index` again when its transform or volume changed since last time.
    void Measure(std::size_t index);
    void LookForBody(std::size_t index, Tracked& tracked);
    void Reshape(std::size_t index, Tracked& tracked);
    void MarkBodiesStaleUnder(const Transform* node);
    void MoveBodies(float step);
    void EnsureSynced();
    void FindContacts();
    void AddContact(const Proxy& a, const Proxy& b);
    void CompareContacts();
    void DeliverStepEvents();
    void EndContactsOf(const Collider* collider);
    void DrainExits();
    void Deliver(const Event& event);
    bool StillTouching(const Contact& contact) const;
    Contact* FindContact(const Contact& key);
    void Notify(Collider& self, Collider& other, Phase phase, const Contact& contact);
    void NotifyObject(GameObject* object, Collider::ContactListeners& kept, Collider& other, Phase phase,
                      const Contact& contact);
    // Every listener among the object's components from index `first` on, found by looking at each.
    void NotifyFrom(GameObject* object, std::size_t first, Collider& other, Phase phase, const Contact& contact);
    static void ListContactListeners(const GameObject* object, Collider::ContactListeners& listeners);
    static void Call(TriggerListener& listener, Collider& other, Phase phase);
    bool LayersCollide(int layerA, int layerB) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    void CollectOverlaps(const Vector3& center, float radius, LayerMask layerMask, QueryTriggerInteraction triggers);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    // Indexed like _colliders, kept in step with it on every registration and removal.
    std::vector<Proxy> _proxies;
    std::vector<WorldShape> _shapes;
    std::vector<Tracked> _tracked;
    // The colliders to measure at the next sync (new, moved, reshaped or looking for their body):
    // every other one still has the transform version it was measured with, so a sync costs what
    // moved, not what exists. Entries whose collider left or was already measured are skipped.
    std::vector<std::uint32_t> _moved;
    // The colliders attached to a body, in list order: only they look for partners in a step.
    // Made again from the proxies when a collider's body or place in the lists changed.
    std::vector<std::uint32_t> _bodied;
    bool _bodiedStale = true;
    BroadPhaseGrid _grid;
    std::vector<Contact> _contacts;
    std::vector<Contact> _nextContacts;
    std::vector<Event> _stepEvents;
    std::vector<Event> _exitQueue;
    std::vector<std::uint32_t> _queryScratch;
    std::array<std::uint32_t, LayerMask::LAYER_COUNT> _collisionMatrix = MakeFullMatrix();
    Vector3 _gravity = DEFAULT_GRAVITY;
    double _accumulator = 0.0;
    std::int64_t _syncedFrame = -1;
    std::uint32_t _nextRegistration = 1;
    std::uint64_t _layerChanges = 0;
    std::size_t _madeColliders = 0;
    std::size_t _roomFor = 0;
    bool _dirty = true;
    // Measure every collider at the next sync (a body left without telling which ones it held).
    bool _measureAll = false;
    bool _stepping = false;
    bool _drainingExits = false;
    bool _queriesHitTriggers = true;

    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
    static constexpr std::array<std::uint32_t, LayerMask::LAYER_COUNT> MakeFullMatrix() {
        std::array<std::uint32_t, LayerMask::LAYER_COUNT> matrix{};
        for (auto& row : matrix) row = 0xFFFFFFFFu;
        return matrix;
    }
};

} // namespace engine
