/*
 * Holds the list of states that a machine may enter and passes binding and release on to them. A
 * machine calls Initialize when it is built and DeInitialize when it is shut down, and asks
 * CheckTransitions before each change. List entries without a target are passed over.
 */
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"

#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include <stdexcept>

namespace game {

void StateTransition::Deserialize(const engine::AssetReader& reader) { reader.ReadRef("TargetState", TargetState); }

void StateTransition::Initialize(StateMachine* machine) {
    if (TargetState) TargetState->Initialize(machine);
}

void StateTransition::DeInitialize() {
    if (TargetState) TargetState->DeInitialize();
}

void StateTransitionHolder::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("Transitions", Transitions);
}

void StateTransitionHolder::Initialize(StateMachine* machine) {
    for (StateTransition& transition : Transitions) transition.Initialize(machine);
}

void StateTransitionHolder::DeInitialize() {
    for (StateTransition& transition : Transitions) transition.DeInitialize();
}

ExitableState* StateTransitionHolder::GetState(const std::string& name) const {
    for (const StateTransition& transition : Transitions) {
        // Names are not checked for duplicates: the first match in list order wins.
        if (transition.TargetState && transition.TargetState->name() == name) return transition.TargetState;
    }
    throw std::out_of_range("No state named " + name + " in " + this->name());
}

ExitableState* StateTransitionHolder::CheckTransitions(const ExitableState*, const ExitableState* target) const {
    for (const StateTransition& transition : Transitions) {
        // Compares addresses, not names, so a different state object with the same name is
        // refused. A null target gives null whether or not the list has an empty entry.
        if (transition.TargetState == target) return transition.TargetState;
    }
    return nullptr;
}

} // namespace game
