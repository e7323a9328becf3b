#pragma once

#include "game/WexoToolKit/Runtime/Core/DebugConsole/IDebugConsoleClickHandler.h"

#include "engine/signals/Signal.h"

#include <any>

namespace game {

// Routes the debug console's commands to class-wide events that game code may follow. Each command
// raises its event when it has subscribers and does nothing otherwise.
class DebugConsoleHandler : public IDebugConsoleClickHandler {
public:
    // Made on first use and kept for the run.
    static DebugConsoleHandler& Instance();

    // Called once by start-up: hands this handler to the console's launcher, which opens the console
    // when the remote flag "IsDebug" asks for it.
    void Init();

    void RaiseLevelComplete() override;
    void RaiseLevelFail() override;
    void RaiseLoadNextLevel() override;
    void RaiseLoadLevel(const std::any& level) override;
    void RaiseShowMediationDebugger() override;

    engine::Signal<> OnCompleteLevel;
    engine::Signal<> OnFailLevel;
    engine::Signal<> OnNextLevelClick;
    // The level value as typed.
    engine::Signal<const std::any&> OnLevelClick;
    // The ad-mediation start-up shows its mediation debugger here.
    engine::Signal<> OnShowMediationDebugger;
};

} // namespace game
