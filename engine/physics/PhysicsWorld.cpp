/*
 * Keeps colliders in parallel lists sharing one index, measures the changed ones into world shapes
 * and a grid, and answers queries and raises trigger events from those. Changes only set flags and
 * queue indices; SyncTransforms does the measuring, in each step and, through EnsureSynced, before
 * queries. A step's contacts are sorted, merged with the previous step's and turned into events.
 * Listeners may disable or free objects or add components during delivery, so events are copied
 * and liveness is checked again between calls. The contact list must stay sorted, because the
 * merge and FindContact rely on it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/ComponentChanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- registry ----

void PhysicsWorld::Register(Collider* collider) {
    // Appends one entry to each parallel list, so the new index is valid in all of them. A second
    // call for a registered collider does nothing.
    if (collider->_registered) return;
    collider->_registered = true;
    // Each registration gets a fresh number, so a contact made before a collider was disabled and
    // enabled again can be told from one made after. The creation order stays the same and cannot
    // show that.
    collider->_registration = _nextRegistration++;
    collider->_registryIndex = _colliders.size();
    _colliders.push_back(collider);
    _proxies.push_back({collider, nullptr, collider->_creationOrder, collider->gameObject()->layer(), collider->_isTrigger});
    _shapes.emplace_back();
    _tracked.push_back({collider->transform(), 0, 0, true, true, false, collider->_driven});
    // Queue reads _tracked at this index, so it must come after the pushes. The entry starts with
    // both stale flags set, so the first sync looks for its body and measures it whatever its
    // version numbers are.
    Queue(collider->_registryIndex);
    if (!collider->_driven) collider->FollowTransform(true);
    _grid.Add();
    _dirty = true;
}

void PhysicsWorld::Queue(std::size_t index) {
    Tracked& tracked = _tracked[index];
    // The flag keeps an index from being queued twice, however often its collider changes between
    // two syncs.
    if (tracked.queued) return;
    tracked.queued = true;
    _moved.push_back(static_cast<std::uint32_t>(index));
}

void PhysicsWorld::ShapeChanged(const Collider* collider) {
    if (!collider->_registered) return;
    Tracked& tracked = _tracked[collider->_registryIndex];
    tracked.shapeStale = true;
    // The driven flag is cached in the entry, so a collider that changes to or from an owner-given
    // pose is brought up to date here.
    tracked.driven = collider->_driven;
    Queue(collider->_registryIndex);
    _dirty = true;
}

void PhysicsWorld::ColliderMoved(const Collider* collider) {
    // Only queues and leaves _dirty alone: a query in a frame already synced still sees the old
    // place until a step, SyncTransforms or some other change that marks the world dirty.
    if (collider->_registered) Queue(collider->_registryIndex);
}

void PhysicsWorld::Unregister(Collider* collider) {
    if (!collider->_registered) return;
    // The collider leaves the lists before its exits are delivered, so listeners find a consistent
    // registry, and StillTouching already fails for its old pairs.
    RemoveFromRegistry(collider, true);
    EndContactsOf(collider);
}

void PhysicsWorld::Forget(Collider* collider) {
    if (!collider->_registered) return;
    RemoveFromRegistry(collider, false);
    const std::uint64_t order = collider->_creationOrder;
    // The contacts are dropped without events. Erasing keeps the order of the rest, so the list
    // stays sorted.
    std::erase_if(_contacts, [order](const Contact& c) { return c.lowOrder == order || c.highOrder == order; });
}

// Removes in constant time by moving the last collider into the freed place. With five colliders,
// removing index 1 puts the one from index 4 there and shrinks the lists to four. When the
// collider is itself the last, the copies change nothing and the pops remove it.
void PhysicsWorld::RemoveFromRegistry(Collider* collider, bool transformAlive) {
    if (transformAlive) collider->FollowTransform(false);
    collider->_listening = false;
    const std::size_t index = collider->_registryIndex;
    Collider* last = _colliders.back();
    _colliders[index] = last;
    _proxies[index] = _proxies.back();
    _shapes[index] = _shapes.back();
    _tracked[index] = _tracked.back();
    _grid.Remove(static_cast<std::uint32_t>(index));
    // _bodied holds list indices, and one of them may now name another collider, so it has to be
    // made again before the next contact search.
    _bodiedStale = true;
    last->_registryIndex = index;
    // The moved collider's entry in _moved names its old index: it is queued again under the new.
    if (_tracked[index].queued) _moved.push_back(static_cast<std::uint32_t>(index));
    _colliders.pop_back();
    _proxies.pop_back();
    _shapes.pop_back();
    _tracked.pop_back();
    collider->_registered = false;
    collider->_body = nullptr;
    _dirty = true;
}

void PhysicsWorld::ColliderMade() {
    // Counts the colliders that exist, registered or not. With room for 100, the 101st raises it
    // to max(101, 150) = 150, and the next reservation comes at the 151st.
    if (++_madeColliders <= _roomFor) return;
    // Grown by half again, so a load that makes colliders one by one reserves a few times only.
    _roomFor = std::max<std::size_t>(_madeColliders, _roomFor + _roomFor / 2);
    _colliders.reserve(_roomFor);
    _proxies.reserve(_roomFor);
    _shapes.reserve(_roomFor);
    _tracked.reserve(_roomFor);
    // Every collider once, and as many again for entries left by colliders that moved in the list.
    _moved.reserve(_roomFor * 2);
    _bodied.reserve(_roomFor);
    // A collider switched off mid-round ends its contacts through this queue.
    _exitQueue.reserve(_roomFor);
    _grid.Reserve(_roomFor);
}

void PhysicsWorld::ColliderFreed() {
    // The room already reserved is kept. The check stops the unsigned count from wrapping below
    // zero.
    if (_madeColliders > 0) --_madeColliders;
}

void PhysicsWorld::Register(Rigidbody* body) {
    if (body->_registered) return;
    body->_registered = true;
    _bodies.push_back(body);
    // Colliders already registered under this body must find it, though neither their shape nor
    // their transform need have changed.
    MarkBodiesStaleUnder(body->transform());
    _dirty = true;
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    if (!body->_registered) return;
    body->_registered = false;
    std::erase(_bodies, body);
    // Colliders that were attached look again at the next sync and may find another body or none.
    // Their proxies hold the old pointer until then.
    MarkBodiesStaleUnder(body->transform());
    _dirty = true;
}

void PhysicsWorld::Forget(Rigidbody* body) {
    if (!body->_registered) return;
    body->_registered = false;
    std::erase(_bodies, body);
    // Its hierarchy may be half torn down: no walk, every collider looks again.
    for (Tracked& tracked : _tracked) tracked.bodyStale = true;
    // The flags above are set without queuing the indices, so the next sync has to visit the whole
    // list instead of _moved.
    _measureAll = true;
    _dirty = true;
}

// Only the colliders under a body can attach to it, so only they look for their body again.
void PhysicsWorld::MarkBodiesStaleUnder(const Transform* node) {
    // Visits the node itself and then its whole subtree. Colliders that are not registered are
    // passed over, since they have no valid index; they start with bodyStale set when they
    // register.
    if (!node) return;
    for (const auto& component : node->gameObject()->components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->_registered) {
            _tracked[collider->_registryIndex].bodyStale = true;
            Queue(collider->_registryIndex);
        }
    }
    for (const Transform* child : node->children()) MarkBodiesStaleUnder(child);
}

void PhysicsWorld::ResetState() {
    // Clearing the event lists also ends a delivery in progress, because the delivery loops read
    // the list size again on each pass.
    _contacts.clear();
    _nextContacts.clear();
    _stepEvents.clear();
    _exitQueue.clear();
    _collisionMatrix = MakeFullMatrix();
    _gravity = DEFAULT_GRAVITY;
    _queriesHitTriggers = true;
    _accumulator = 0.0;
    _grid.SetCellSize(BroadPhaseGrid::DEFAULT_CELL_SIZE);
    _dirty = true;
}

// ---- stepping ----

void PhysicsWorld::RunFixedSteps() {
    _accumulator += Time::deltaTime();
    int steps = 0;
    // The tolerance lets a sum that rounding left just short of 0.02 still count as a full step. A
    // frame of 0.05 s runs two steps and carries about 0.01 s over; one of 0.5 s runs 16 steps,
    // and the remaining 0.18 s or so is dropped below.
    while (_accumulator + STEP_TOLERANCE >= Physics::FIXED_DELTA_TIME && steps < MAX_STEPS_PER_FRAME) {
        Simulate(Physics::FIXED_DELTA_TIME);
        _accumulator -= Physics::FIXED_DELTA_TIME;
        ++steps;
    }
    // A frame longer than the steps allowed drops the rest rather than falling further behind.
    if (_accumulator >= Physics::FIXED_DELTA_TIME) _accumulator = 0.0;
}

void PhysicsWorld::Simulate(float step) {
    // A nested step would replace the contacts and events that the outer one is still delivering.
    if (_stepping) {
        Log::Error("[PhysicsWorld] A step was asked for from inside a step's callbacks; it is skipped");
        return;
    }
    _stepping = true;
    // The order matters: bodies move first, the sync measures where they ended up, the contact
    // search reads those shapes, and callbacks run last, when the new contact list is in place.
    MoveBodies(step);
    SyncTransforms();
    FindContacts();
    CompareContacts();
    DeliverStepEvents();
    _stepping = false;
}

void PhysicsWorld::MoveBodies(float step) {
    for (Rigidbody* body : _bodies) body->Advance(step, _gravity);
}

// Measures only the colliders queued since the last sync: those whose transform chain went stale
// (told by the transform), whose volume changed or that look for their body; only those move in
// the grid.
void PhysicsWorld::SyncTransforms() {
    const std::size_t count = _colliders.size();
    // Proxies cache the layer so that queries and pair tests need not go through the game object.
    // A changed count does not say whose layer it was, so all of them are read again.
    if (_layerChanges != GameObject::layerChanges()) {
        _layerChanges = GameObject::layerChanges();
        for (Proxy& proxy : _proxies) proxy.layer = proxy.collider->gameObject()->layer();
    }
    if (_measureAll) {
        _measureAll = false;
        for (std::size_t i = 0; i < count; ++i) {
            // The whole list is visited, so the flags are cleared here and the entries left in
            // _moved are thrown away below.
            _tracked[i].queued = false;
            Measure(i);
        }
    } else {
        for (std::size_t k = 0; k < _moved.size(); ++k) {
            const std::uint32_t i = _moved[k];
            // Entries can be out of date after a removal: the index may lie past the end, or its
            // collider may have been measured through an earlier entry. The flag decides which
            // entry counts.
            if (i >= count || !_tracked[i].queued) continue;
            _tracked[i].queued = false;
            Measure(i);
        }
    }
    _moved.clear();
    // Build reads the shapes, so it must wait until they have all been measured.
    if (_grid.NeedsRebuild()) _grid.Build(_shapes);
    _dirty = false;
    _syncedFrame = Time::frameCount();
}

void PhysicsWorld::Measure(std::size_t i) {
    Tracked& tracked = _tracked[i];
    if (tracked.driven) {
        // The owner gave the pose: no transform is read.
        if (tracked.bodyStale) LookForBody(i, tracked);
        // A driven collider may be queued only to look for its body; its shape then stays as it
        // is.
        if (!tracked.shapeStale) return;
        Reshape(i, tracked);
        return;
    }
    // A collider moved to another parent may now sit under another body.
    const std::uint64_t hierarchy = tracked.transform->hierarchyVersion();
    if (tracked.bodyStale || hierarchy != tracked.hierarchy) {
        LookForBody(i, tracked);
        tracked.hierarchy = hierarchy;
    }
    const std::uint64_t version = tracked.transform->worldVersion();
    // Being queued is only a hint. If the world version equals the measured one and the shape is
    // not stale, the shape and its grid entry are still right.
    if (version == tracked.version && !tracked.shapeStale) return;
    Reshape(i, tracked);
    tracked.version = version;
}

void PhysicsWorld::LookForBody(std::size_t i, Tracked& tracked) {
    Collider* collider = _colliders[i];
    collider->_body = collider->attachedRigidbody();
    // The list of colliders with bodies is made again only when the answer really changed, not on
    // each lookup.
    if (_proxies[i].body != collider->_body.Get()) _bodiedStale = true;
    _proxies[i].body = collider->_body.Get();
    tracked.bodyStale = false;
}

void PhysicsWorld::Reshape(std::size_t i, Tracked& tracked) {
    const Collider* collider = _colliders[i];
    // The trigger flag is refreshed only here, so a change to it has to come through ShapeChanged
    // to reach contacts and queries.
    _proxies[i].trigger = collider->_isTrigger;
    collider->MeasureInto(_shapes[i]);
    _grid.Update(static_cast<std::uint32_t>(i), _shapes[i].bounds);
    tracked.shapeStale = false;
}

void PhysicsWorld::EnsureSynced() {
    // Syncs at most once a frame unless something marks the world dirty, so many queries in one
    // frame share one measurement.
    if (_dirty || _syncedFrame != Time::frameCount()) SyncTransforms();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    // Layers outside the matrix collide with everything, which also keeps the shift and the index
    // within bounds.
    if (layerA < 0 || layerA >= LayerMask::LAYER_COUNT || layerB < 0 || layerB >= LayerMask::LAYER_COUNT) return true;
    return (_collisionMatrix[static_cast<std::size_t>(layerA)] & (1u << static_cast<unsigned>(layerB))) != 0;
}

// Only colliders with a body look for partners, so static colliders never pair with each other.
void PhysicsWorld::FindContacts() {
    _nextContacts.clear();
    if (_bodiedStale) {
        _bodiedStale = false;
        _bodied.clear();
        for (std::uint32_t i = 0; i < _proxies.size(); ++i) {
            if (_proxies[i].body) _bodied.push_back(i);
        }
    }
    for (const std::uint32_t i : _bodied) {
        const Proxy& self = _proxies[i];
        _grid.ForEachNear(_shapes[i].bounds, [&](std::uint32_t j) {
            if (j == i) return;
            const Proxy& other = _proxies[j];
            // A pair of two bodies' colliders is found once, from the earlier-made collider.
            if (other.body && (other.body == self.body || other.order < self.order)) return;
            // Only pairs with at least one trigger count. The cheap tests come before the shape
            // overlap, which costs the most.
            if (!self.trigger && !other.trigger) return;
            if (!LayersCollide(self.layer, other.layer)) return;
            if (!WorldShape::Overlaps(_shapes[i], _shapes[j])) return;
            AddContact(self, other);
        });
    }
    std::sort(_nextContacts.begin(), _nextContacts.end());
}

void PhysicsWorld::AddContact(const Proxy& a, const Proxy& b) {
    // Ordering by creation gives a pair the same key in each step, whichever side found it, so the
    // merge can match it with the previous step's.
    const bool aFirst = a.order < b.order;
    const Proxy& low = aFirst ? a : b;
    const Proxy& high = aFirst ? b : a;
    Contact contact;
    contact.low = low.collider;
    contact.high = high.collider;
    contact.lowOrder = low.order;
    contact.highOrder = high.order;
    contact.lowRegistration = low.collider->_registration;
    contact.highRegistration = high.collider->_registration;
    _nextContacts.push_back(contact);
}

// Both lists are sorted, so one merge gives every Enter, Stay and Exit in delivery order.
void PhysicsWorld::CompareContacts() {
    _stepEvents.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < _contacts.size() || j < _nextContacts.size()) {
        // With old pairs (1,2), (1,5) and new pairs (1,5), (3,4), this gives Exit for (1,2), Stay
        // for (1,5) and Enter for (3,4).
        if (j == _nextContacts.size() || (i < _contacts.size() && _contacts[i] < _nextContacts[j])) {
            _stepEvents.push_back({Phase::Exit, _contacts[i++]});
        } else if (i == _contacts.size() || _nextContacts[j] < _contacts[i]) {
            _stepEvents.push_back({Phase::Enter, _nextContacts[j++]});
        } else {
            // The new contact starts with no bits set. Without this copy, neither side would hear
            // Stay or the later Exit.
            _nextContacts[j].notified = _contacts[i].notified;
            _stepEvents.push_back({Phase::Stay, _nextContacts[j]});
            ++i;
            ++j;
        }
    }
    // Swapped before any event is delivered, so a collider that leaves during a callback ends its
    // pairs in the current list, and Deliver finds the live contacts there.
    _contacts.swap(_nextContacts);
    _nextContacts.clear();
}

void PhysicsWorld::DeliverStepEvents() {
    for (std::size_t i = 0; i < _stepEvents.size(); ++i) {
        // A copy, because a callback may clear the list through ResetState while the event is
        // still in use.
        const Event event = _stepEvents[i];
        Deliver(event);
    }
    _stepEvents.clear();
}

// ---- leaving ----

void PhysicsWorld::EndContactsOf(const Collider* collider) {
    const std::uint64_t order = collider->_creationOrder;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _contacts.size(); ++i) {
        const Contact& contact = _contacts[i];
        if (contact.lowOrder == order || contact.highOrder == order) {
            _exitQueue.push_back({Phase::Exit, contact});
        } else {
            // Moves the remaining contacts forward in their old order, so the list stays sorted
            // for FindContact.
            _contacts[kept++] = contact;
        }
    }
    _contacts.resize(kept);
    DrainExits();
}

// Exits raised while others are being delivered join the queue and follow them.
void PhysicsWorld::DrainExits() {
    // A call from inside an exit callback returns at once and leaves its events to the outer loop.
    // That loop goes by index and copies each event, since the queue may grow and reallocate under
    // it.
    if (_drainingExits) return;
    _drainingExits = true;
    for (std::size_t i = 0; i < _exitQueue.size(); ++i) {
        const Event event = _exitQueue[i];
        Deliver(event);
    }
    _exitQueue.clear();
    _drainingExits = false;
}

// ---- delivery ----

bool PhysicsWorld::StillTouching(const Contact& contact) const {
    const Collider* low = contact.low.Get();
    const Collider* high = contact.high.Get();
    return low && high && low->_registered && high->_registered && low->_registration == contact.lowRegistration &&
           high->_registration == contact.highRegistration;
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(const Contact& key) {
    auto it = std::lower_bound(_contacts.begin(), _contacts.end(), key);
    if (it == _contacts.end() || it->lowOrder != key.lowOrder || it->highOrder != key.highOrder) return nullptr;
    return &*it;
}

void PhysicsWorld::Deliver(const Event& event) {
    // Side 0 is the earlier-made collider. The checks run again for side 1, because the first
    // side's listeners may have ended the pair.
    for (int side = 0; side < 2; ++side) {
        const auto bit = static_cast<std::uint8_t>(1u << side);
        if (event.phase == Phase::Enter) {
            if (!StillTouching(event.contact)) return;
            Contact* live = FindContact(event.contact);
            if (!live) return;
            // Marked before the listeners run: if one of them disables a collider, the Exit queued
            // at that moment already knows this side heard Enter. If the pair ends before side 1
            // is told, side 1 hears neither Enter nor Exit.
            live->notified |= bit;
        } else {
            if ((event.contact.notified & bit) == 0) continue;
            if (event.phase == Phase::Stay && !StillTouching(event.contact)) return;
        }
        Collider* low = event.contact.low.Get();
        Collider* high = event.contact.high.Get();
        if (!low || !high) return;
        if (side == 0) Notify(*low, *high, event.phase, event.contact);
        else Notify(*high, *low, event.phase, event.contact);
    }
}

void PhysicsWorld::Notify(Collider& self, Collider& other, Phase phase, const Contact& contact) {
    GameObject* own = self.gameObject();
    Rigidbody* body = self._body.Get();
    // Left null when the body sits on the collider's own object, so listeners there are not told
    // twice.
    const Ref<GameObject> bodyObject = body && body->gameObject() != own ? body->gameObject() : nullptr;
    const Ref<Collider> selfRef(&self);
    const Ref<Collider> otherRef(&other);
    NotifyObject(own, self._ownListeners, other, phase, contact);
    GameObject* object = bodyObject.Get();
    if (!object || !otherRef.IsAlive()) return;
    // A listener may have freed this collider, and its lists with it.
    if (selfRef.IsAlive()) NotifyObject(object, self._bodyListeners, other, phase, contact);
    else NotifyFrom(object, 0, other, phase, contact);
}

void PhysicsWorld::ListContactListeners(const GameObject* object, Collider::ContactListeners& listeners) {
    listeners.object = object;
    listeners.version = ComponentChanges::count();
    listeners.built = true;
    listeners.count = 0;
    listeners.overflow = false;
    const auto& components = object->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<TriggerListener*>(components[i].get());
        if (!listener) continue;
        // One listener too many gives up on the list; NotifyObject then walks all the components,
        // so none is missed.
        if (listeners.count == Collider::ContactListeners::MAX_LISTENERS) {
            listeners.overflow = true;
            return;
        }
        listeners.componentIndex[listeners.count] = static_cast<std::uint32_t>(i);
        listeners.listener[listeners.count] = listener;
        ++listeners.count;
    }
}

// The listed listeners hear the contact as a walk over every component would reach them; once a
// listener adds or removes components, the walk itself goes on after it.
void PhysicsWorld::NotifyObject(GameObject* object, Collider::ContactListeners& kept, Collider& other, Phase phase,
                                const Contact& contact) {
    // The list holds raw listener pointers, so it is used only while the component change count
    // matches the one it was made with.
    if (!kept.built || kept.object != object || kept.version != ComponentChanges::count()) {
        ListContactListeners(object, kept);
    }
    // A copy: the collider that keeps the list may be freed by a listener.
    const Collider::ContactListeners listeners = kept;
    if (listeners.overflow) {
        NotifyFrom(object, 0, other, phase, contact);
        return;
    }
    const Ref<GameObject> objectRef(object);
    const Ref<Collider> otherRef(&other);
    std::size_t next = 0;
    for (std::size_t k = 0; k < listeners.count; ++k) {
        if (!objectRef.IsAlive() || !otherRef.IsAlive()) return;
        // The remaining pointers may be out of date. If listeners sit at components 1 and 4 and
        // the first adds a component, the walk goes on from index 2 and looks each one up afresh.
        if (ComponentChanges::count() != listeners.version) {
            NotifyFrom(object, next, other, phase, contact);
            return;
        }
        // Enter and Stay stop once a listener has ended the pair. An Exit goes on, since its pair
        // is already over.
        if (phase != Phase::Exit && !StillTouching(contact)) return;
        Call(*listeners.listener[k], other, phase);
        next = listeners.componentIndex[k] + 1;
    }
    // The last listed listener may itself have added components; the walk reaches those after it.
    if (ComponentChanges::count() != listeners.version && objectRef.IsAlive()) NotifyFrom(object, next, other, phase, contact);
}

void PhysicsWorld::NotifyFrom(GameObject* object, std::size_t first, Collider& other, Phase phase, const Contact& contact) {
    const Ref<GameObject> objectRef(object);
    const Ref<Collider> otherRef(&other);
    // By index: a listener may add components while it runs.
    for (std::size_t i = first;; ++i) {
        // The object and its component count are read again on each pass, since the previous
        // listener may have changed or freed them.
        GameObject* live = objectRef.Get();
        if (!live || i >= live->components().size() || !otherRef.IsAlive()) return;
        auto* listener = dynamic_cast<TriggerListener*>(live->components()[i].get());
        if (!listener) continue;
        if (phase != Phase::Exit && !StillTouching(contact)) return;
        Call(*listener, other, phase);
    }
}

void PhysicsWorld::Call(TriggerListener& listener, Collider& other, Phase phase) {
    switch (phase) {
    case Phase::Enter: listener.OnTriggerEnter(&other); break;
    case Phase::Stay: listener.OnTriggerStay(&other); break;
    case Phase::Exit: listener.OnTriggerExit(&other); break;
    }
}

// ---- queries ----

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                           RaycastHit& hit, QueryTriggerInteraction triggers) {
    // Cleared first, so each path that returns false leaves an empty record.
    hit = RaycastHit{};
    const Vector3 unit = direction.Normalized();
    // Written as a negated comparison so that a NaN distance is refused as well.
    if (!(maxDistance > 0.0f) || unit.SqrMagnitude() == 0.0f) return false;
    EnsureSynced();
    const bool hitTriggers = HitsTriggers(triggers);
    float best = maxDistance;
    int bestIndex = -1;
    Vector3 bestNormal;
    _grid.ForEachAlongRay(origin, unit, maxDistance, [&](std::uint32_t j) {
        const Proxy& proxy = _proxies[j];
        // The value returned to the grid walk is the best distance so far, which also limits the
        // shape tests that follow.
        if (!layerMask.Contains(proxy.layer) || (proxy.trigger && !hitTriggers)) return best;
        float distance = 0.0f;
        Vector3 normal;
        if (!_shapes[j].Raycast(origin, unit, best, distance, normal)) return best;
        // Equal distances go to the earlier-made collider, whatever the order of the cells.
        if (bestIndex < 0 || distance < best || proxy.order < _proxies[static_cast<std::size_t>(bestIndex)].order) {
            best = distance;
            bestIndex = static_cast<int>(j);
            bestNormal = normal;
        }
        return best;
    });
    if (bestIndex < 0) return false;
    // The direction was normalized, so the distance is in world units whatever length the caller's
    // vector had.
    hit.point = origin + unit * best;
    hit.normal = bestNormal;
    hit.distance = best;
    hit.collider = _proxies[static_cast<std::size_t>(bestIndex)].collider;
    return true;
}

void PhysicsWorld::CollectOverlaps(const Vector3& center, float radius, LayerMask layerMask, QueryTriggerInteraction triggers) {
    _queryScratch.clear();
    EnsureSynced();
    const bool hitTriggers = HitsTriggers(triggers);
    // A negative radius is treated as zero, which leaves a point probe.
    const WorldShape probe = WorldShape::Sphere(center, std::max(radius, 0.0f));
    _grid.ForEachNear(probe.bounds, [&](std::uint32_t j) {
        const Proxy& proxy = _proxies[j];
        if (!layerMask.Contains(proxy.layer) || (proxy.trigger && !hitTriggers)) return;
        if (WorldShape::Overlaps(probe, _shapes[j])) _queryScratch.push_back(j);
    });
    // Removal moves colliders about in the lists, so index order is not creation order and the
    // matches need sorting.
    std::sort(_queryScratch.begin(), _queryScratch.end(),
              [this](std::uint32_t a, std::uint32_t b) { return _proxies[a].order < _proxies[b].order; });
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::span<Collider*> results,
                                QueryTriggerInteraction triggers) {
    CollectOverlaps(center, radius, layerMask, triggers);
    // When the span is too small, the earliest-made colliders are kept: five matches and room for
    // three give the first three and a result of 3.
    const std::size_t count = std::min(results.size(), _queryScratch.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = _proxies[_queryScratch[i]].collider;
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask, std::vector<Collider*>& results,
                                QueryTriggerInteraction triggers) {
    CollectOverlaps(center, radius, layerMask, triggers);
    results.clear();
    for (std::uint32_t index : _queryScratch) results.push_back(_proxies[index].collider);
    return static_cast<int>(results.size());
}

// ---- settings ----

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::LAYER_COUNT || layerB < 0 || layerB >= LayerMask::LAYER_COUNT) {
        Log::Error("[PhysicsWorld] Layers {} and {} are not both in 0..31; the collision matrix is unchanged", layerA, layerB);
        return;
    }
    const auto a = static_cast<std::size_t>(layerA);
    const auto b = static_cast<std::size_t>(layerB);
    if (ignore) {
        // Both rows change together, so LayersCollide gives the same answer in either argument
        // order. Ignoring 3 and 5 clears bit 5 in row 3 and bit 3 in row 5. A pair already
        // touching is left out of the next step's contacts and gets its Exit then.
        _collisionMatrix[a] &= ~(1u << b);
        _collisionMatrix[b] &= ~(1u << a);
    } else {
        _collisionMatrix[a] |= 1u << b;
        _collisionMatrix[b] |= 1u << a;
    }
}

// Layers out of range count as colliding, so this returns false for them.
bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const { return !LayersCollide(layerA, layerB); }

} // namespace engine
