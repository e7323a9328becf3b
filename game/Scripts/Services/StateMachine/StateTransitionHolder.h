#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

#include <string>
#include <vector>

namespace game {

class ExitableState;
class StateMachine;

// A state that a machine may enter.
struct StateTransition {
    ExitableState* TargetState = nullptr;

    void Deserialize(const engine::AssetReader& reader);

    void Initialize(StateMachine* machine);
    void DeInitialize();
};

// The states a machine may enter, from any current state.
class StateTransitionHolder : public engine::Asset {
public:
    std::vector<StateTransition> Transitions;

    void Deserialize(const engine::AssetReader& reader) override;

    // Binds every listed state to the machine, in list order.
    void Initialize(StateMachine* machine);
    void DeInitialize();
    // The listed state with exactly this name; throws std::out_of_range when none has it.
    ExitableState* GetState(const std::string& name) const;
    // The target of the first transition to that very state, or null; the current state plays
    // no part.
    ExitableState* CheckTransitions(const ExitableState* current, const ExitableState* target) const;
};

} // namespace game
