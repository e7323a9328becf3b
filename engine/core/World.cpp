/*
 * Holds the game objects and runs their components' hooks. A component wakes when attached to an
 * active object, when its tree is activated, or when the outermost construction scope closes;
 * enabling it queues its Start, which the next RunUpdate runs before the Update walk. Destroy
 * requests wait in two queues until FlushDestroyed empties them. Hooks may enable, move or destroy
 * other things, so the wake and start flags are set before their hook runs, and state is checked
 * again afterwards.
 */
#include "engine/core/World.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/ComponentChanges.h"
#include "engine/di/TypeName.h"
#include "engine/log/Log.h"

#include <exception>
#include <typeinfo>

#include <algorithm>

namespace engine {

namespace {
World* g_world = nullptr;

} // namespace

// Runs one hook; an exception it throws is logged with the component and the hook, and the frame
// goes on (one faulty component never stops the game).
void World::RunHook(Component* component, const char* hook, void (Component::*method)()) {
    try {
        (component->*method)();
    } catch (const std::exception& error) {
        Log::Error("[{}] {} of '{}' failed: {}", TypeName(typeid(*component)), hook, component->name(), error.what());
    } catch (...) {
        Log::Error("[{}] {} of '{}' failed with an unknown exception", TypeName(typeid(*component)), hook, component->name());
    }
}

World& World::Instance() {
    if (!g_world) g_world = new World();
    return *g_world;
}

void World::Reset() {
    if (!g_world) return;
    World& world = *g_world;
    // Roots are enough, because DestroyNow takes the children with them.
    for (const auto& object : world._objects) {
        if (object && !object->_transform->parent()) GameObject::Destroy(object.get());
    }
    // The flush comes before the delete, since hooks that run in it may call World::Instance() and
    // must find this world.
    world.FlushDestroyed();
    delete g_world;
    g_world = nullptr;
}

Scene* World::TargetScene() const { return _buildScene ? _buildScene : _activeScene; }

GameObject* World::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->_worldIndex = _objects.size();
    _objects.push_back(std::move(object));
    if (IsConstructing()) _constructed.push_back(raw);
    return raw;
}

void World::OnComponentAttached(Component* component) {
    if (component->WantsUpdate()) {
        _updates.Add(component);
        _lateUpdates.Add(component);
    }
    GameObject* object = component->_gameObject;
    // Too early to wake: WakeTree or WakePendingConstruction picks the component up later through
    // its unset _awoken.
    if (object->_awaitingWake || !object->activeInHierarchy()) return;
    component->_awoken = true;
    RunHook(component, "Awake", &Component::Awake);
    // Awake may have disabled or destroyed the component or deactivated its object, so all three
    // are read again.
    if (component->_enabled && !component->_destroyed && object->activeInHierarchy()) EnableComponent(component);
}

void World::EnableComponent(Component* component) {
    if (component->_onEnableCalled || component->_destroyed) return;
    // Set before the hook, so an OnEnable that leads back here returns at the guard above.
    component->_onEnableCalled = true;
    // Start is owed once: a component already queued or started is not queued again when
    // re-enabled.
    if (!component->_started && component->_startSlot == Component::NOT_QUEUED) {
        component->_startSlot = _startQueue.size();
        _startQueue.push_back(component);
    }
    RunHook(component, "OnEnable", &Component::OnEnable);
}

void World::DisableComponent(Component* component) {
    if (!component->_onEnableCalled) return;
    component->_onEnableCalled = false;
    RoutineScheduler::StopAllOwnedBy(component);
    RunHook(component, "OnDisable", &Component::OnDisable);
}

void World::CollectWake(GameObject* object, std::vector<Component*>& awake, std::vector<Component*>& enable) {
    if (!object->_activeSelf || object->_awaitingWake) return;
    for (const auto& component : object->_components) {
        if (component->_destroyed) continue;
        if (!component->_awoken) awake.push_back(component.get());
        if (component->_enabled && !component->_onEnableCalled) enable.push_back(component.get());
    }
    for (Transform* child : object->_transform->children()) {
        if (child) CollectWake(child->gameObject(), awake, enable);
    }
}

void World::WakeTree(GameObject* object) {
    // The lists keep their storage between calls, so activating pooled objects allocates nothing.
    if (_wakeDepth == _wakeLists.size()) _wakeLists.push_back(std::make_unique<WakeLists>());
    // The depth claims one set per nested call. The sets are held by pointer, so this reference
    // survives a nested call growing _wakeLists.
    WakeLists& lists = *_wakeLists[_wakeDepth++];
    lists.awake.clear();
    lists.enable.clear();
    lists.enableRefs.clear();
    CollectWake(object, lists.awake, lists.enable);
    lists.enableRefs.assign(lists.enable.begin(), lists.enable.end());
    for (Component* component : lists.awake) {
        component->_awoken = true;
        RunHook(component, "Awake", &Component::Awake);
    }
    // The Awake calls of this tree are done by now and may have destroyed or disabled a component,
    // which the Ref and the checks catch.
    for (const Ref<Component>& ref : lists.enableRefs) {
        Component* component = ref.Get();
        if (component && component->_enabled && component->_gameObject->activeInHierarchy()) EnableComponent(component);
    }
    --_wakeDepth;
}

void World::DeactivateTree(GameObject* object) {
    for (Transform* child : object->_transform->children()) {
        // A child that an OnDisable moved away leaves an empty slot until the list is next read.
        if (!child) continue;
        GameObject* childObject = child->gameObject();
        // A child with its own switch off is passed over with its whole subtree; its state does
        // not change with the parent's.
        if (childObject->_activeSelf) DeactivateTree(childObject);
    }
    for (const auto& component : object->_components) DisableComponent(component.get());
}

World::ConstructionScope::ConstructionScope() { ++World::Instance()._constructionDepth; }

World::ConstructionScope::~ConstructionScope() {
    World& world = World::Instance();
    if (--world._constructionDepth == 0) world.WakePendingConstruction();
}

void World::WakePendingConstruction() {
    std::vector<Ref<GameObject>> constructed;
    // Taken out first, so objects built in a scope that a hook opens gather in a fresh list.
    constructed.swap(_constructed);
    for (const Ref<GameObject>& ref : constructed) {
        // Cleared on the whole batch before any Awake: a component that an Awake attaches to a
        // batch object would otherwise be turned away by OnComponentAttached.
        if (GameObject* object = ref.Get()) object->_awaitingWake = false;
    }
    std::vector<Component*> awake;
    std::vector<Component*> enable;
    for (const Ref<GameObject>& ref : constructed) {
        GameObject* object = ref.Get();
        if (!object || !object->activeInHierarchy()) continue;
        for (const auto& component : object->_components) {
            if (component->_destroyed) continue;
            if (!component->_awoken) awake.push_back(component.get());
            if (component->_enabled) enable.push_back(component.get());
        }
    }
    std::vector<Ref<Component>> awakeRefs(awake.begin(), awake.end());
    std::vector<Ref<Component>> enableRefs(enable.begin(), enable.end());
    for (const Ref<Component>& ref : awakeRefs) {
        Component* component = ref.Get();
        if (!component || component->_awoken || component->_destroyed) continue;
        component->_awoken = true;
        RunHook(component, "Awake", &Component::Awake);
    }
    for (const Ref<Component>& ref : enableRefs) {
        Component* component = ref.Get();
        if (component && component->_enabled && component->_gameObject->activeInHierarchy()) EnableComponent(component);
    }
}

void World::RunUpdate() {
    // The queue's two buffers take turns, so a frame allocates nothing. A component disabled
    // before its Start leaves the queue; enabling it again queues it again. A destroyed one left
    // an empty slot.
    _starting.clear();
    _starting.swap(_startQueue);
    // Both buffers keep the larger one's room, so a burst of new components grows them once.
    if (_startQueue.capacity() < _starting.capacity()) _startQueue.reserve(_starting.capacity());
    // Out of the queue before any Start runs: what a Start enables queues anew.
    for (Component* component : _starting) {
        if (component) component->_startSlot = Component::NOT_QUEUED;
    }
    for (Component* component : _starting) {
        // A component disabled since it was queued is passed over; EnableComponent can queue it
        // again, as its slot was cleared above.
        if (!component || component->_started || component->_destroyed || !component->_onEnableCalled) continue;
        component->_started = true;
        RunHook(component, "Start", &Component::Start);
    }
    // Comes after the Starts, so a component can get its first Update in the same call as its
    // Start; one first enabled by a Start waits for the next call.
    RunHookOn(_updates, "Update", &Component::Update, &Component::_updateIsEmpty);
}

void World::RunLateUpdate() { RunHookOn(_lateUpdates, "LateUpdate", &Component::LateUpdate, &Component::_lateUpdateIsEmpty); }

void World::RunHookOn(UpdateList& list, const char* hook, void (Component::*method)(), bool Component::*isEmpty) {
    // Components attached during the walk land past count and wait for the next one, and Remove
    // leaves holes, so i keeps pointing at the right slot.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->_started || !component->_onEnableCalled || component->_destroyed) continue;
        RunHook(component, hook, method);
        // A type without this hook of its own is not called again.
        if (component->*isEmpty) list.Remove(component);
    }
}

void World::DestroyComponentNow(Component* component) {
    if (component->_destroyed) return;
    DisableComponent(component);
    // Also for a component that never woke: what it subscribed to while being constructed or
    // injected must not outlive it.
    RunHook(component, "OnDestroy", &Component::OnDestroy);
    // DisableComponent returns early for a component that was not enabled, and OnDisable or
    // OnDestroy may have started routines, so they are stopped here again.
    RoutineScheduler::StopAllOwnedBy(component);
    component->_destroyed = true;
    _updates.Remove(component);
    _lateUpdates.Remove(component);
    if (component->_startSlot != Component::NOT_QUEUED) {
        // The slot is emptied so that RunUpdate does not meet a freed component.
        _startQueue[component->_startSlot] = nullptr;
        component->_startSlot = Component::NOT_QUEUED;
    }
}

void World::DestroyNow(GameObject* object) {
    // Children first, then this object's components in order.
    while (!object->_transform->_children.empty()) DestroyNow(object->_transform->_children.back()->gameObject());
    // Disabling goes over all components first, so their OnDisable calls come before the first
    // OnDestroy.
    for (const auto& component : object->_components) DisableComponent(component.get());
    for (const auto& component : object->_components) DestroyComponentNow(component.get());
    // Unlinking comes before the reset frees the transform. It also shortens the parent's child
    // list, which is what ends the loop above in the parent's own DestroyNow.
    object->_transform->DetachFromParent();
    _objects[object->_worldIndex].reset();
    ++_objectHoles;
}

void World::CompactObjects() {
    if (_objectHoles == 0) return;
    std::size_t next = 0;
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        if (!_objects[i]) continue;
        // Slots A, empty, C become A, C, and C's index goes from 2 to 1.
        _objects[i]->_worldIndex = next;
        if (i != next) _objects[next] = std::move(_objects[i]);
        ++next;
    }
    _objects.resize(next);
    _objectHoles = 0;
}

void World::FlushDestroyed() {
    // Hooks that run in the flush may ask for more destruction, so it goes round until both queues
    // are empty; swapping keeps new requests out of the list being walked.
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(_componentDestroyQueue);
        for (const Ref<Component>& ref : components) {
            Component* component = ref.Get();
            if (!component || component->_destroyed) continue;
            DestroyComponentNow(component);
            auto& owned = component->_gameObject->_components;
            std::erase_if(owned, [component](const auto& entry) { return entry.get() == component; });
            ++ComponentChanges::s_count;
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (const Ref<GameObject>& ref : objects) {
            // Null when an ancestor destroyed earlier in this flush took the object along.
            if (GameObject* object = ref.Get()) DestroyNow(object);
        }
    }
    CompactObjects();
    _updates.Compact();
    _lateUpdates.Compact();
}

void World::DestroySceneObjects(const Scene* scene) {
    for (GameObject* root : RootObjectsOf(scene)) GameObject::Destroy(root);
}

std::vector<GameObject*> World::RootObjectsOf(const Scene* scene) const {
    std::vector<GameObject*> roots;
    for (const auto& object : _objects) {
        // Objects already being destroyed are left out, so DestroySceneObjects does not ask for
        // them twice.
        if (object && object->_scene == scene && !object->_transform->parent() && !object->_destroying) roots.push_back(object.get());
    }
    return roots;
}

} // namespace engine
