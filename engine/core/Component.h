#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Object.h"
#include "engine/core/UpdateList.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class DiContainer;

// A piece of behaviour on a GameObject.
//
// Hook order over a hierarchy (fixed, relied on by the game):
//   - When a tree becomes active (or a built tree is released), Awake runs for every component in
//     it first and OnEnable for every one after that: each pass goes parents before children,
//     components in the order they were added, so an OnEnable may rely on every Awake of the tree
//     having run. Awake runs once, the first time the object is active in the hierarchy; OnEnable
//     every time the component becomes enabled on an object active in the hierarchy.
//   - Start runs once, at the update phase of the frame after the component was first enabled
//     (for objects made before the first frame: in the first frame), before its first Update.
//   - OnDisable then OnDestroy run children before parents, components in the order they were
//     added. OnDestroy runs for every destroyed component, also one that never woke (see World).
// Objects built by a prefab or a scene builder are held back until the whole tree exists and has
// been injected; only then do their Awake and OnEnable run.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const { return _transform; }
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    // Enables or disables the component (OnEnable / OnDisable when its object is active).
    void SetEnabled(bool enabled);
    // True while enabled on an object active in the hierarchy.
    bool isActiveAndEnabled() const { return _onEnableCalled; }

    // Called when a container injects this component; overrides call the base first, then resolve
    // their own dependencies (usually through DiContainer::Call on their Construct method).
    virtual void InjectDependencies(DiContainer& container);

    // Starts a routine owned by this component: it runs at once up to its first wait and stops
    // when the component is disabled, its object deactivated or it is destroyed. On a component
    // that is disabled, destroyed or on an inactive object (Awake of an active object is fine), logs
    // a warning, drops the routine and returns an invalid handle.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine (as RoutineScheduler::Stop); nothing for an invalid or ended handle.
    void StopRoutine(RoutineHandle handle);
    // Stops every routine this component started.
    void StopAllRoutines();

protected:
    // The object's whole tree exists; siblings may not have woken yet.
    virtual void Awake() {}
    // Every sibling has woken (when made in one prefab or scene).
    virtual void OnEnable() {}
    // Before the first Update; every object of its scene has woken.
    virtual void Start() {}
    // A type without frame work of its own keeps these: the world stops calling one once it has
    // run, so an override never calls them.
    virtual void Update() { _updateIsEmpty = true; }
    virtual void LateUpdate() { _lateUpdateIsEmpty = true; }
    // The component is still reachable from its object.
    virtual void OnDisable() {}
    // Last call, awoken or not (never assume Awake ran): the object is still reachable; freed after.
    virtual void OnDestroy() {}

    // Whether this type has Update or LateUpdate work; components that answer false are skipped
    // by the frame loop (most components only react to events).
    virtual bool WantsUpdate() const { return true; }

private:
    friend class GameObject;
    friend class World;

    GameObject* _gameObject = nullptr;
    // The object's transform, kept here since almost every frame's work starts from it.
    Transform* _transform = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _onEnableCalled = false;
    bool _destroyed = false;
    // Where the world keeps this component in its Update and LateUpdate lists, while it is there.
    UpdateSlot _updateSlot;
    UpdateSlot _lateUpdateSlot;
    // The base Update or LateUpdate ran: the type has no such work, and leaves that list.
    bool _updateIsEmpty = false;
    bool _lateUpdateIsEmpty = false;
    // Where the world keeps this component in its start queue, while it waits there.
    static constexpr std::size_t NOT_QUEUED = static_cast<std::size_t>(-1);
    std::size_t _startSlot = NOT_QUEUED;
};

} // namespace engine
