/*
 * Builds one complete level loop for the game-loop tests and records what it does to its
 * surroundings. SetUp loads the game's own loop configuration, shortens its times and subscribes
 * to its events and states; Bind supplies recorders in place of the snakes manager, the rewards,
 * the pass and the product. A test then calls MakeLoop, usually StartRound, and steps frames while
 * the lists and counters here fill up. The configuration, the variables and the states are assets
 * reached through the registry, so the fixture and the loop work on the same objects.
 */
#pragma once

#include "game/Scripts/Core/Gameplay/SnakeFixture.h"

#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/GameLoop/ISnakesManager.h"
#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"
#include "game/support/FixedPass.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Components/Updater/SceneUpdater.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Rewards/ISnakeRewardCalculator.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/Resources.h"
#include "engine/signals/Variable.h"

#include <string>
#include <vector>

namespace looptest {

// The snakes manager as the loop drives it: every call is written down; revives go to the snake.
struct RecordingSnakesManager : game::ISnakesManager {
    // Calls in the order they arrived, so a test can check the latest one with `back()` as well as
    // the totals.
    std::vector<std::string> calls;
    // Holds the arguments of the latest RemoveNearbySnakes call; an earlier call's values are
    // overwritten.
    engine::Vector3 nearbyPosition;
    float nearbyRadius = 0.0f;
    void Initialize() override { calls.push_back("Initialize"); }
    void SetSnakesState(bool state) override { calls.push_back(state ? "SnakesOn" : "SnakesOff"); }
    void RemoveNearbySnakes(const engine::Vector3& position, float radius) override {
        calls.push_back("RemoveNearby");
        nearbyPosition = position;
        nearbyRadius = radius;
    }
    // The call is logged before it is passed on, and it is logged for a null snake too. The real
    // Revive is needed because tests kill the same player again afterwards.
    void ReviveSnake(game::SnakeController* snake) override {
        calls.push_back("Revive");
        if (snake) snake->Revive();
    }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// Grants nothing and just counts, which is enough to prove that the rewards of a round are filled
// once and at the right moment.
struct CountingRewards : game::ISnakeRewardCalculator {
    int fills = 0;
    void FillRewards() override { ++fills; }
};

// A bonus-time product whose ownership the test decides.
class TestBonusTimeProduct : public game::BonusTimeProductConfig {
public:
    // May change in the middle of a round: IsPurchased reads it at each call, which lets a test
    // buy the product while the offer is open.
    bool owned = false;
    bool IsPurchased() const override { return owned; }
};

// One level loop over the game's own loop configuration, level types and locations, with a
// recording snakes manager, the player's snake, the state machine and an analytics manager whose
// bus reports are recorded. The delays and the round length are short.
class GameLoopFixture : public snaketest::SnakeFixture {
protected:
    static constexpr float START_DELAY = 0.5f;
    static constexpr float END_DELAY = 1.0f;
    static constexpr int ROUND_SECONDS = 2;

    // The base set-up comes first, as the registry and the other services are used straight after
    // it. The short times are written into the configuration here, before MakeLoop copies the
    // configuration onto the loop.
    void SetUp() override {
        SnakeFixture::SetUp();
        config = engine::AssetRegistry::Load<game::TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = START_DELAY;
        config->levelEndDelay = END_DELAY;
        // Location 0 gets the short round length, so tests depend on the loop choosing that
        // location.
        config->locations->GetLocation(0)->timer = ROUND_SECONDS;
        timer = config->timerVariable;
        machine = std::make_unique<game::StateMachine>(engine::Resources::Load<game::StateTransitionHolder>("Infrastructure/StateTransitionHolder"),
                                                       nullptr, "GameLoopStateMachine");
        auto context = std::make_unique<game::WexoToolKitContext>();
        statistic = std::make_unique<game::GameStatistic>();
        // The analytics manager receives a raw pointer to the statistic, which the fixture owns;
        // TearDown therefore has to drop the manager first.
        context->analyticsManager = std::make_unique<game::AnalyticsManager>(statistic.get(), game::AnalyticsTrackersHolder{},
                                                                             [](const std::string&, const std::string&) { return 0; });
        game::WexoToolKitTestAccess::SetContext(game::WexoToolKit::Instance(), std::move(context));
        for (game::GameLoopEnum report : {game::GameLoopEnum::Start, game::GameLoopEnum::Fail}) {
            const std::string name = game::EventsNameCreator::GetName(report);
            game::EventsObserver::Instance().SubscribeToEvent(name, [this, name](game::EventPayload* payload) {
                reports.push_back(name);
                // The payload is copied because the tests read it after the event is over. A
                // report without a payload leaves an empty one rather than the values of the
                // report before.
                lastPayload = payload ? *payload : game::EventPayload{};
            });
        }
        config->levelEndedEvent->Subscribe([this](const game::LevelEndedEventData& data) { ended.push_back(data.isWin); });
        config->levelStartedEvent->Subscribe([this] { ++started; });
        // Just these four states are recorded, so Entries gives 0 for another state however often
        // it is entered. The captured name points at a string literal and stays valid for as long
        // as the subscription does.
        for (const char* state : {"LevelState", "ReviveState", "ResultState", "BattlePassState"}) {
            engine::AssetRegistry::Load<game::AssetState>(std::string("States/") + state)->OnEnter.Subscribe([this, state] { entered.push_back(state); });
        }
    }

    // The loop goes first, while the machine, the snakes and the bindings it works with still
    // exist. The statistic goes last, after the toolkit reset has released the analytics manager
    // that points at it.
    void TearDown() override {
        if (loopObject) engine::GameObject::Destroy(loopObject);
        machine->DeInitialize();
        machine.reset();
        SnakeFixture::TearDown();
        game::WexoToolKitTestAccess::Reset();
        statistic.reset();
    }

    // The recorders are bound by the address of the fixture's own members, so the loop and the
    // test share one object: what the loop calls is visible at once, and a change such as
    // `pass.completed` reaches the loop.
    void Bind(engine::DiContainer& bindings) override {
        engine::GameObject* updaterObject = engine::GameObject::Create("SceneUpdater_OnlyRound");
        updater = updaterObject->AddComponent<game::SceneUpdater>();
        // Bound under an id so that the loop gets the updater that runs during the round, whose
        // active state the tests read through RoundUpdaterOn.
        bindings.Bind<game::IUpdater>().WithId(game::UpdaterType::OnlyRound).FromInstance(updater);
        bindings.BindInterfacesTo<RecordingSnakesManager, game::ISnakesManager>().FromInstance(&manager);
        bindings.BindInterfacesTo<CountingRewards, game::ISnakeRewardCalculator>().FromInstance(&rewards);
        bindings.BindInterfacesTo<testsupport::FixedPass, game::IPassComponent>().FromInstance(&pass);
        bindings.BindInterfacesTo<game::LevelTypesCollection, game::IGetLevelType>().FromInstance(
            engine::AssetRegistry::Load<game::LevelTypesCollection>("Gameplay/GameLoop/LevelTypes/LevelTypesCollection"));
        bindings.BindInterfacesTo<game::LocationCollection, game::IGetLocationConfig>().FromInstance(
            engine::AssetRegistry::Load<game::LocationCollection>("Gameplay/Locations/LocationCollection"));
    }

    // Builds the loop with `maxRevives`, spawns the player's snake and steps to the loop's start step.
    void MakeLoop(int maxRevives = 1) {
        // The player has to exist and be registered as the local snake before the loop is injected
        // and started.
        player = Spawn(game::PlayerType::LocalPlayer, {}, 0.0f, 5, false);
        snakes.local = player;
        loopObject = engine::GameObject::Create("TimerGameLoop");
        loop = loopObject->AddComponent<game::TimerGameLoop>();
        // The configuration is applied first and the revive count and product are set after it, so
        // that the test's values win over the stored ones.
        config->ApplyTo(*loop);
        loop->maxRevives = maxRevives;
        loop->bonusTimeProductConfig = &product;
        // Injection comes before the first step, so the loop's start code finds its dependencies
        // in place.
        container.InjectGameObject(loopObject);
        Step();
    }

    // Enters the game state and steps until the round has started.
    void StartRound() {
        // Entering the game state starts the delay, and the bound of 100 steps stops a loop that
        // never starts. A failed ASSERT leaves this helper but not the test that called it.
        config->gameState->Enter();
        ASSERT_TRUE(StepUntil([&] { return loop->IsLevelStarted(); }, 100));
    }

    bool RoundUpdaterOn() const { return updater->IsActive(); }
    void KillPlayer() { player->ForceDie(); }
    // Gives an empty string when no state has been entered yet, so a comparison fails cleanly
    // instead of reading through a null pointer.
    std::string CurrentState() const { return machine->currentState() ? machine->currentState()->name() : std::string(); }
    int Entries(const std::string& state) const { return static_cast<int>(std::count(entered.begin(), entered.end(), state)); }
    int IntValue(const char* path) const { return engine::AssetRegistry::Load<engine::IntVariable>(path)->Value(); }

    game::TimerGameLoopConfig* config = nullptr;
    // Belongs to the configuration; tests set it directly to bring a time-out near without
    // stepping through the whole round.
    game::TimerVariable* timer = nullptr;
    std::unique_ptr<game::StateMachine> machine;
    std::unique_ptr<game::GameStatistic> statistic;
    game::SceneUpdater* updater = nullptr;
    RecordingSnakesManager manager;
    CountingRewards rewards;
    testsupport::FixedPass pass;
    TestBonusTimeProduct product;
    // Null until MakeLoop runs, which is why TearDown checks it.
    engine::GameObject* loopObject = nullptr;
    game::TimerGameLoop* loop = nullptr;
    game::SnakeController* player = nullptr;
    std::vector<std::string> reports;
    // Payload of the latest report, whether Start or Fail.
    game::EventPayload lastPayload;
    // One entry for each level end, true for a win. Comparing the whole list also proves that a
    // level did not end twice.
    std::vector<bool> ended;
    std::vector<std::string> entered;
    int started = 0;
};

} // namespace looptest
