#pragma once

#include "game/Scripts/Infrastructure/IService.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class DiContainer;
class Transform;
} // namespace engine

namespace game {

class IRoutineRunner;
class StateTransitionHolder;

// Keeps the game's state machines by id.
class StateMachineService : public IService {
public:
    explicit StateMachineService(IRoutineRunner* routineRunner);

    // Binds itself as a single instance built at install time.
    static void InitializeService(engine::DiContainer& container, engine::Transform* parent);

    // Creates and stores a machine; an id in use is refused (logged). Throws StateInUseError when
    // a listed state is bound to another machine (the machine is then not stored).
    void CreateStateMachine(const std::string& id, StateTransitionHolder* transitionHolder);
    // De-initialises and forgets the machine; an unknown id is logged.
    void DeleteStateMachine(const std::string& id);
    // The machine with this id; throws std::out_of_range for an unknown id.
    StateMachine* GetStateMachine(const std::string& id);

private:
    struct StateMachineValue {
        std::unique_ptr<game::StateMachine> stateMachine;
        StateTransitionHolder* TransitionHolder = nullptr;
    };

    std::map<std::string, StateMachineValue> _stateMachines;
    IRoutineRunner* _routineRunner = nullptr;
};

} // namespace game
