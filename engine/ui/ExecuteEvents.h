#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Sends interface events to the handlers on objects.
class ExecuteEvents {
public:
    // Calls `call(handler)` on every enabled component of `target` that is a THandler (components
    // added during the calls are not reached); true when one was called. Null target: false.
    template <typename THandler, typename Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (!target || !target->activeInHierarchy()) return false;
        bool handled = false;
        const std::size_t count = target->components().size();
        for (std::size_t i = 0; i < count && i < target->components().size(); ++i) {
            Component* component = target->components()[i].get();
            auto* handler = dynamic_cast<THandler*>(component);
            if (!handler || !component->isActiveAndEnabled()) continue;
            call(*handler);
            handled = true;
        }
        return handled;
    }

    // True when an enabled component of `target` is a THandler.
    template <typename THandler>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->activeInHierarchy()) return false;
        for (const auto& component : target->components()) {
            if (dynamic_cast<THandler*>(component.get()) && component->isActiveAndEnabled()) return true;
        }
        return false;
    }

    // The nearest object from `start` up its parents that handles THandler, or null.
    template <typename THandler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* node = start ? start->transform() : nullptr; node; node = node->parent()) {
            if (CanHandle<THandler>(node->gameObject())) return node->gameObject();
        }
        return nullptr;
    }

    // Bubbles: calls the handlers of the nearest object that has any; returns that object or null.
    template <typename THandler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* target = GetEventHandler<THandler>(start);
        if (target) Execute<THandler>(target, call);
        return target;
    }
};

} // namespace engine
