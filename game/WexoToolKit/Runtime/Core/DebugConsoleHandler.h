#pragma once

#include "engine/signals/Signal.h"

namespace game {

// The debug console's launcher; opens only when the remote flag "IsDebug" is true, which it never is
// in this edition.
class DebugConsoleHandler {
public:
    static DebugConsoleHandler& Instance();
    // Called once by start-up.
    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }
    // Raised when the console asks for the ad-mediation debugger.
    engine::Signal<> OnShowMediationDebugger;

private:
    bool _initialized = false;
};

} // namespace game
