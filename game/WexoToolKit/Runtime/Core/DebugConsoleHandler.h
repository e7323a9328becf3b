#pragma once

namespace game {

// The debug console's launcher; opens only when the remote flag "IsDebug" is true, which it never is
// in this edition.
class DebugConsoleHandler {
public:
    static DebugConsoleHandler& Instance();
    // Called once by start-up.
    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace game
