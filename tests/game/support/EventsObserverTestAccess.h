#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

namespace game {

// What tests do to the toolkit's event bus that a run never does.
struct EventsObserverTestAccess {
    // Drops the bus and every subscription; the next Instance() makes a new one.
    static void Forget() { EventsObserver::InstanceStorage().reset(); }
};

} // namespace game
