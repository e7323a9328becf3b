/*
 * Binds a state to one machine and releases it again, dropping its exit handlers on release.
 */
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void ExitableState::Initialize(StateMachine* machine) {
    // Binding twice to the same machine throws too, so DeInitialize must come before a new
    // Initialize.
    if (_stateMachine) {
        const std::string text = "This state is already in use by " + _stateMachine->ID + ", you are trying to use it in " +
                                 (machine ? machine->ID : std::string());
        WexoGamesLoger::DebugError(text);
        throw StateInUseError(text);
    }
    _stateMachine = machine;
}

void ExitableState::DeInitialize() {
    _stateMachine = nullptr;
    OnExit.Clear();
}

void ExitableState::OnExitState() {
    if (OnExit.HasHandlers()) OnExit.Invoke();
}

} // namespace game
