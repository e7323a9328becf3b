#pragma once

namespace engine {

class Collider;

// Receives trigger contacts. A component that also derives from TriggerListener hears about
// every contact of the colliders on its own object, and, when it sits on the object of a
// Rigidbody, of the colliders attached to that body. Calls come from the physics step, or at
// once when a collider in a contact is disabled, deactivated or destroyed (then only Exit).
// Listeners are called whether or not they are enabled, in component order; `other` is the
// collider on the far side of the contact and is valid for the length of the call.
class TriggerListener {
public:
    virtual ~TriggerListener() = default;

    // The first step in which the two colliders touch.
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    // Every later step in which they still touch.
    virtual void OnTriggerStay(Collider* /*other*/) {}
    // Once, when they stop touching or either collider leaves the physics world.
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

} // namespace engine
