#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string NONE;
    return _gameObject ? _gameObject->name() : NONE;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (_destroyed || !_gameObject || _gameObject->_awaitingWake || !_gameObject->activeInHierarchy()) return;
    World& world = World::Instance();
    if (enabled) {
        world.EnableComponent(this);
    } else {
        world.DisableComponent(this);
    }
}

void Component::InjectDependencies(DiContainer&) {}

} // namespace engine
