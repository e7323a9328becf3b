/*
 * Connects the console's commands to one stored handler and starts the engine's debug overlay.
 * Init must run first, as the commands do nothing while the handler is null.
 */
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"

#include "engine/debug/DebugOverlay.h"

namespace game {

void DebugOverlayImplementation::Init() { engine::DebugOverlay::Start(); }

std::unique_ptr<IConsoleImplementation> DebugConsole::Implementations::CreateImplementation() {
    return std::make_unique<DebugOverlayImplementation>();
}

void DebugConsole::Init(IDebugConsoleClickHandler& handler) {
    // The handler is stored before the overlay starts, so a command finds it from the first
    // moment. A repeated call replaces both the handler and the implementation.
    _handler = &handler;
    _implementation = Implementations::CreateImplementation();
    _implementation->Init();
}

void DebugConsole::LoadNextLevel() {
    if (_handler) _handler->RaiseLoadNextLevel();
}

void DebugConsole::CompleteLevel() {
    if (_handler) _handler->RaiseLevelComplete();
}

void DebugConsole::FailLevel() {
    if (_handler) _handler->RaiseLevelFail();
}

void DebugConsole::ShowMediationDebugger() {
    if (_handler) _handler->RaiseShowMediationDebugger();
}

void DebugConsole::LoadLevel(const std::any& level) {
    if (_handler) _handler->RaiseLoadLevel(level);
}

} // namespace game
