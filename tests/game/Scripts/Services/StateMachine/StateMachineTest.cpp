/*
 * Drives a state machine through entering, leaving, updating, listening and deletion, and compares
 * the order of events with a journal. The fixture makes five states in code, lists four of them as
 * transitions and has the service build one machine from that list. A state can be entered through
 * the machine or through its own Enter, and both routes move the same machine. Tests clear the
 * journal before the part they check, and use Step where a result depends on a frame passing.
 */
#include "game/support/ComponentStateListenerTestAccess.h"
#include "game/support/EngineFixture.h"

#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Services/StateMachine/Listeners/PayloadedStateListener.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Services/StateMachine/States/PlayloadedState.h"
#include "game/Scripts/Services/StateMachine/States/UpdatableState.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// States made in code, named as their assets would be, with a journal of their events.
class StateMachineTest : public testsupport::EngineFixture {
protected:
    // The base fixture is set up before the first GameObject is made. The states must exist and be
    // in the holder before the service builds the machine, because that is where the machine gets
    // them from.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* runnerObject = engine::GameObject::Create("RoutineRunner");
        runner = runnerObject->AddComponent<RoutineRunner>();
        service = std::make_unique<StateMachineService>(runner);
        a = Make<AssetState>("A");
        b = Make<AssetState>("B");
        updatable = Make<UpdatableState>("Updatable");
        payload = Make<IntPayloadState>("Payload");
        unlisted = Make<AssetState>("Unlisted");
        // Each inner list holds one state. The unlisted state is left out, so the machine has no
        // transition to it, which the first test depends on.
        holder.Transitions = {{a}, {b}, {updatable}, {payload}};
        service->CreateStateMachine("GameLoopStateMachine", &holder);
        machine = service->GetStateMachine("GameLoopStateMachine");
    }

    // Returns a plain pointer while the states vector keeps ownership. The pointer stays valid
    // when the vector grows, because only the unique_ptrs move and not the states themselves.
    template <typename T>
    T* Make(const std::string& name) {
        auto state = std::make_unique<T>();
        T* raw = state.get();
        Watch(raw, name);
        states.push_back(std::move(state));
        return raw;
    }

    // Each state given here journals its exit, but only an AssetState journals its entry, since
    // the cast gives null for other kinds. The name is captured by value because the handlers
    // outlive this call.
    void Watch(ExitableState* state, const std::string& name) {
        state->OnExit.Subscribe([this, name] { journal.push_back(name + ".exit"); });
        if (auto* asset = dynamic_cast<AssetState*>(state)) asset->OnEnter.Subscribe([this, name] { journal.push_back(name + ".enter"); });
    }

    RoutineRunner* runner = nullptr;
    std::unique_ptr<StateMachineService> service;
    // Declared after the service, so the states are destroyed before it when the fixture goes.
    std::vector<std::unique_ptr<ExitableState>> states;
    StateTransitionHolder holder;
    AssetState* a = nullptr;
    AssetState* b = nullptr;
    UpdatableState* updatable = nullptr;
    IntPayloadState* payload = nullptr;
    AssetState* unlisted = nullptr;
    StateMachine* machine = nullptr;
    std::vector<std::string> journal;
};

// The cases run in order on one machine, and each starts from the state the one before left
// current. Reordering them changes the expected exits: B exits A only because A was entered first.
TEST_F(StateMachineTest, EnteringFollowsTheTransitionListAndAlwaysRaisesTheEnterEvent) {
    struct Case {
        const char* what;
        AssetState* entered;
        std::vector<std::string> expected;
        ExitableState* currentAfter;
    };
    const std::vector<Case> cases = {
        {"first entry exits nothing", a, {"A.enter"}, a},
        {"a change exits the old state first", b, {"A.exit", "B.enter"}, b},
        {"the current state again: no exit, enter again", b, {"B.enter"}, b},
        {"an unlisted state: no change, enter still raised", unlisted, {"Unlisted.enter"}, b},
    };
    for (const Case& c : cases) {
        journal.clear();
        machine->EnterState(c.entered);
        EXPECT_EQ(journal, c.expected) << c.what;
        EXPECT_EQ(machine->currentState(), c.currentAfter) << c.what;
    }
}

// The second exit handler is added while A is already current and still runs on the change. It
// comes after the fixture's own handler, which was subscribed first, and both come before B's
// entry.
TEST_F(StateMachineTest, EveryExitHandlerRunsBeforeAnyEnterHandler) {
    a->Enter();
    journal.clear();
    a->OnExit.Subscribe([this] { journal.push_back("A.exit.second"); });
    b->Enter();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.exit", "A.exit.second", "B.enter"}));
}

// Only A's exits are recorded. Of the four entries, the first leaves no state and the third leaves
// B, so the handler runs twice and sees B, then the updatable state.
TEST_F(StateMachineTest, AnExitHandlerKnowsWhichStateIsBeingEntered) {
    std::vector<ExitableState*> seen;
    a->OnExit.Subscribe([this, &seen] { seen.push_back(machine->enteringState()); });
    EXPECT_EQ(machine->enteringState(), nullptr);
    a->Enter();
    b->Enter();
    a->Enter();
    updatable->Enter();
    EXPECT_EQ(seen, (std::vector<ExitableState*>{b, updatable}));
    EXPECT_EQ(machine->enteringState(), nullptr) << "only while the exit runs";
}

// Entering starts one routine but runs no update by itself. One frame gives 1 update and three
// more give 4; after A is entered, two further frames add none and the routine is gone.
TEST_F(StateMachineTest, UpdatableStateIsUpdatedAtTheEndOfEachFrameWhileCurrent) {
    int updates = 0;
    updatable->OnUpdate.Subscribe([&] { ++updates; });
    // A baseline is taken because other routines may already be running; only the difference
    // belongs to this state.
    const std::size_t routinesBefore = engine::RoutineScheduler::RunningCount();
    updatable->Enter();
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), routinesBefore + 1);
    EXPECT_EQ(updates, 0);
    Step();
    EXPECT_EQ(updates, 1) << "entered before the frame, updated at its end";
    Step(3);
    EXPECT_EQ(updates, 4);
    a->Enter();
    Step(2);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), routinesBefore);
}

// An action is identified by the address given with it, so two counters make two separate actions
// that share one routine.
TEST_F(StateMachineTest, OneUpdateRoutineServesEveryAction) {
    int first = 0;
    int second = 0;
    const std::size_t before = engine::RoutineScheduler::RunningCount();
    machine->AddActionOnUpdate({&first, [&] { ++first; }});
    machine->AddActionOnUpdate({&second, [&] { ++second; }});
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), before + 1);
    Step();
    EXPECT_EQ(first + second, 2);
    // Removal passes no function, since the address alone finds the action. The routine keeps
    // running while the second action is left and stops with the last one.
    machine->RemoveActionOnUpdate({&first, nullptr});
    EXPECT_TRUE(machine->IsUpdateRoutineRunning());
    machine->RemoveActionOnUpdate({&second, nullptr});
    EXPECT_FALSE(machine->IsUpdateRoutineRunning());
    // Removing an action that is already gone changes nothing and does not restart the routine.
    machine->RemoveActionOnUpdate({&first, nullptr});
    EXPECT_FALSE(machine->IsUpdateRoutineRunning());
    EXPECT_EQ(engine::RoutineScheduler::RunningCount(), before);
}

TEST_F(StateMachineTest, ListenerRaisesItsEventsUntilItIsDestroyed) {
    engine::GameObject* object = engine::GameObject::Create("Listener");
    auto* listener = object->AddComponent<ComponentStateListener>();
    // The state has to be set before the Step below, in which the listener starts to follow it.
    ComponentStateListenerTestAccess::SetExitableState(*listener, a);
    std::vector<std::string> heard;
    listener->OnEnterEvent.Subscribe([&] { heard.push_back("enter"); });
    listener->OnExitEvent.Subscribe([&] { heard.push_back("exit"); });
    Step();
    a->Enter();
    b->Enter();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "exit"}));
    // The fixture's journal is subscribed to the same events, so the counts are compared with a
    // baseline instead of zero. The listener accounts for one handler on each event.
    const std::size_t enterHandlers = a->OnEnter.HandlerCount();
    const std::size_t exitHandlers = a->OnExit.HandlerCount();
    engine::GameObject::Destroy(object);
    Step();
    EXPECT_EQ(a->OnEnter.HandlerCount(), enterHandlers - 1);
    EXPECT_EQ(a->OnExit.HandlerCount(), exitHandlers - 1);
}

// One Enter(7) raises both events, the plain one first, so a handler of the plain event runs
// before the value has been announced.
TEST_F(StateMachineTest, IntStateListenerRaisesEnterThenThePayload) {
    engine::GameObject* object = engine::GameObject::Create("IntListener");
    auto* listener = object->AddComponent<IntStateListener>();
    ComponentStateListenerTestAccess::SetExitableState(*listener, payload);
    std::vector<std::string> heard;
    listener->OnEnterEvent.Subscribe([&] { heard.push_back("enter"); });
    listener->PayloadEntered.Subscribe([&](int value) { heard.push_back("payload " + std::to_string(value)); });
    Step();
    payload->Enter(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "payload 7"}));
    EXPECT_EQ(machine->currentState(), payload);
}

TEST_F(StateMachineTest, MachinesRefuseDuplicateIdsSharedStatesAndUnknownNames) {
    // A repeated id does not throw: the call returns and the first machine stays registered.
    service->CreateStateMachine("GameLoopStateMachine", &holder);
    EXPECT_EQ(service->GetStateMachine("GameLoopStateMachine"), machine) << "the second machine with the id is refused";

    StateTransitionHolder other;
    other.Transitions = {{a}};
    // State A already belongs to the first machine, so creation throws. The lookup below shows
    // that no half-made machine stays registered under the new name.
    EXPECT_THROW(service->CreateStateMachine("Other", &other), StateInUseError);
    EXPECT_THROW(service->GetStateMachine("Other"), std::out_of_range);
    EXPECT_THROW(machine->GetState("Nothing"), std::out_of_range);

    // Deleting frees the state from its machine and drops its exit handlers, including the
    // fixture's, so nothing is journalled for A's exits after this.
    service->DeleteStateMachine("GameLoopStateMachine");
    EXPECT_EQ(a->stateMachine(), nullptr);
    EXPECT_FALSE(a->OnExit.HasHandlers()) << "de-initialising clears the state's events";
}

} // namespace
