#pragma once

#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/SceneContext.h"

#include <string>

namespace testsupport {

// The name of the game loop machine's current state; empty before boot has made the machine.
inline std::string CurrentStateName() {
    auto* service = engine::ProjectContext::Container().TryResolve<game::StateMachineService>();
    game::StateMachine* machine = service ? service->GetStateMachine(game::StateMachineNames::GameLoopStateMachine) : nullptr;
    return machine && machine->currentState() ? machine->currentState()->name() : std::string();
}

// The first component of type T on a root object of the active scene, or null.
template <typename T>
T* FindInActiveScene() {
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
        if (auto* found = root->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace testsupport
