#pragma once

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugPanelOptions.h"

namespace game {

// What tests do to the debug console that a run never does.
struct DebugConsoleTestAccess {
    // Forgets the console's handler and implementation.
    static void ForgetConsole() {
        DebugConsole::_implementation.reset();
        DebugConsole::_handler = nullptr;
    }
    // Forgets the panel's instance (the overlay forgets its options on engine shutdown).
    static void ForgetPanel() { DebugPanelOptions::_current.reset(); }
};

} // namespace game
