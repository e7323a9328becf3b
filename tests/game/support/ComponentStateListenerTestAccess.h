#pragma once

#include "game/Scripts/Services/StateMachine/Listeners/ComponentStateListener.h"

namespace game {

// What tests set on a state listener in place of a builder.
struct ComponentStateListenerTestAccess {
    static void SetExitableState(ComponentStateListener& listener, ExitableState* value) { listener._exitableState = value; }
};

} // namespace game
