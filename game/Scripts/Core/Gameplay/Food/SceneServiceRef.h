#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// A service pointer held across frames by an object that may outlive the service's scene
// object: when the service is a component, Get answers null once that component is destroyed
// (a scene tears its objects down before or after its container, in either order).
template <typename T>
class SceneServiceRef {
public:
    SceneServiceRef() = default;
    explicit SceneServiceRef(T* service) : _service(service) {
        if (auto* component = dynamic_cast<engine::Component*>(service)) {
            _owner = engine::Ref<engine::Component>(component);
            _isComponent = true;
        }
    }

    // The service, or null when there is none or its component is gone.
    T* Get() const {
        if (_isComponent && !_owner.IsAlive()) return nullptr;
        return _service;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* _service = nullptr;
    engine::Ref<engine::Component> _owner;
    bool _isComponent = false;
};

} // namespace game
