/*
 * Passes console commands on to signals through one shared helper, so a command with no
 * subscribers ends quietly. Init gives the launcher a reference to this handler, which lives in a
 * function-local static.
 */
#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"

namespace game {

namespace {

template <typename... Args>
void RaiseIfFollowed(const engine::Signal<Args...>& signal, Args... args) {
    if (signal.HasHandlers()) signal.Invoke(args...);
}

} // namespace

DebugConsoleHandler& DebugConsoleHandler::Instance() {
    static DebugConsoleHandler instance;
    return instance;
}

void DebugConsoleHandler::Init() { DebugConsoleLauncher::Launch(*this); }

void DebugConsoleHandler::RaiseLevelComplete() { RaiseIfFollowed(OnCompleteLevel); }

void DebugConsoleHandler::RaiseLevelFail() { RaiseIfFollowed(OnFailLevel); }

void DebugConsoleHandler::RaiseLoadNextLevel() { RaiseIfFollowed(OnNextLevelClick); }

// The type is spelled out because deduction would get std::any from the argument but a const
// reference from the signal, and fail. It also avoids copying the value.
void DebugConsoleHandler::RaiseLoadLevel(const std::any& level) { RaiseIfFollowed<const std::any&>(OnLevelClick, level); }

void DebugConsoleHandler::RaiseShowMediationDebugger() { RaiseIfFollowed(OnShowMediationDebugger); }

} // namespace game
