#pragma once

#include "game/WexoToolKit/Runtime/Core/DebugConsole/IDebugConsoleClickHandler.h"

#include <any>
#include <memory>

namespace game {

// How the console is put on screen.
class IConsoleImplementation {
public:
    virtual ~IConsoleImplementation() = default;
    virtual void Init() = 0;
};

// Starts the engine's debug overlay, whose trigger then opens the panel.
class DebugOverlayImplementation : public IConsoleImplementation {
public:
    void Init() override;
};

// Shows nothing.
class DummyImplementation : public IConsoleImplementation {
public:
    void Init() override {}
};

// The console's commands, passed to the handler stored by Init. Before Init a command does nothing.
class DebugConsole {
public:
    struct Implementations {
        // A new overlay implementation, always.
        static std::unique_ptr<IConsoleImplementation> CreateImplementation();
    };

    // Keeps `handler` (which must outlive the run) and starts the console; may run again.
    static void Init(IDebugConsoleClickHandler& handler);
    static bool HasHandler() { return _handler != nullptr; }

    static void LoadNextLevel();
    static void CompleteLevel();
    static void FailLevel();
    static void ShowMediationDebugger();
    static void LoadLevel(const std::any& level);

private:
    friend struct DebugConsoleTestAccess;

    static inline std::unique_ptr<IConsoleImplementation> _implementation;
    static inline IDebugConsoleClickHandler* _handler = nullptr;
};

} // namespace game
