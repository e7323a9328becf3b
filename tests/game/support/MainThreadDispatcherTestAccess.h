#pragma once

#include "game/WexoToolKit/Runtime/Core/MainThreadDispatcher.h"

namespace game {

// What tests do to the dispatcher that a run never does.
struct MainThreadDispatcherTestAccess {
    // Forgets the capture of the main thread.
    static void ForgetCapture() { MainThreadDispatcher::_captured = false; }
};

} // namespace game
