#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class EventSystem;
}

namespace game {

// A debugging aid: logs the event system's selected object by name ("null" when nothing is
// selected) every frame, as "[InputSelectorDebbuger] <name>" at Info level. Its object persists
// across scene loads.
class InputSelectorDebbuger : public engine::Component {
public:
    // The event system watched, or null while there is none yet.
    engine::EventSystem* eventSystem() const { return _eventSystem.Get(); }

protected:
    // Makes its (root) object persistent and takes the current event system.
    void Start() override;
    // Takes the current event system while it has none; logs the selection when it has one.
    void Update() override;

private:
    engine::Ref<engine::EventSystem> _eventSystem;
};

} // namespace game
