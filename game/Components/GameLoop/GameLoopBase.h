#pragma once

#include "game/Components/Updater/UpdateCallbackList.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class BoolVariable;
class IntVariable;
} // namespace engine

namespace game {

class AssetState;
class ConditionLevelType;
class IGetLevelType;
class ILocalSnakeGetter;
class ISnakeRewardCalculator;
class IUpdater;
class LevelController;
class LevelEndedEvent;
class LevelStartedEvent;
class LevelTypeCondition;

// Runs one level from the game state's entry to its end: the start delay, the level-started
// signal and the round updater, the win and lose conditions of the level type (tested on every
// round update, win first), the revive state while revives are left, and the end: the
// level-ended signal, the player's score and length, the round rewards, then the end delay.
//
// Phases: Waiting -> Starting (start delay) -> Running -> Revive pending / Ended -> Left. A second
// end is refused by IsLevelEnded, a second revive by IsReviving; state hooks and round updates
// that arrive meanwhile do nothing harmful.
class GameLoopBase : public engine::Component {
public:
    // Injection: the base's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    LevelStartedEvent* levelStartedEvent = nullptr;
    LevelEndedEvent* levelEndedEvent = nullptr;
    AssetState* menuState = nullptr;
    AssetState* gameState = nullptr;
    AssetState* resultState = nullptr;
    AssetState* battlePassState = nullptr;
    AssetState* reviveState = nullptr;
    // Receives the player's body length at level end (the boss duel reads it).
    engine::IntVariable* localSnakePiecesCountVariable = nullptr;
    // Receives the player's score (initial score included, truncated) at level end.
    engine::IntVariable* localSnakeNutritionVariable = nullptr;
    // Receives the outcome at level end (the result screen reads it).
    engine::BoolVariable* levelWinVariable = nullptr;
    // Seconds between the end of the level and the leaving step.
    float levelEndDelay = 2.0f;
    // Seconds between entering the game state and the start of the round.
    float levelStartDelay = 1.0f;
    // Revives allowed per level.
    int maxRevives = 1;

    // Injection: takes the level type's conditions (resetting and injecting them), the round
    // updater and the services, then subscribes to the states and the round updater. Set the
    // fields above first. The level controller may be absent (a scene played without boot): a win
    // then logs and loads nothing.
    void Construct(IGetLevelType* levelTypeGetter, engine::DiContainer* container,
                   engine::WithId<IUpdater, UpdaterType::OnlyRound> roundUpdater, engine::Optional<LevelController> levelController,
                   ILocalSnakeGetter* localSnakeGetter, ISnakeRewardCalculator* snakeRewardCalculator);
    void SetCanCheckConditions(bool canCheck) { _canCheckConditions = canCheck; }

    bool IsLevelStarted() const { return _isLevelStarted; }
    bool IsLevelEnded() const { return _isLevelEnded; }
    bool IsReviving() const { return _isReviving; }
    bool CanCheckConditions() const { return _canCheckConditions; }
    int RevivesLeft() const { return _revivesLeft; }
    // The level type being played, or null when it is not a condition level type.
    const ConditionLevelType* LevelParams() const { return _levelParams; }

protected:
    // Brings the player back after the revive state (the game state entered again).
    virtual void Revive() = 0;
    // Runs when the component starts, before its first frame.
    virtual void OnStartStep() {}
    virtual void OnRoundUpdate();
    virtual void LoseLevel();
    virtual void WinLevel();
    // Ends the level at once, then waits the end delay and switches the round updater off.
    virtual engine::Task<void> LevelEnded(bool isWin);
    // Waits the start delay, then starts the round.
    virtual engine::Task<void> StartLevel();
    virtual void OnMenuStateEnter() {}
    virtual void OnGameStateEnter();
    virtual void OnPauseStateEnter() {}
    virtual void OnReviveStateEnter() {}
    // A revive state left for any state but the game state is a declined revive: the level ends
    // there, so the round's rewards are filled before the next state's screens read them.
    void OnReviveStateExit();
    virtual void OnResultStateEnter();
    virtual void OnResultStateExit() { _isResultStateEntered = false; }
    virtual void OnBattlePassStateEnter();
    virtual void OnBattlePassStateExit() { _isBattlePassStateEntered = false; }
    virtual void Dispose() { UnsubscribeFromEvents(); }
    virtual void SubscribeToEvents();
    virtual void UnsubscribeFromEvents();

    void Start() override { OnStartStep(); }
    void OnDestroy() override { Dispose(); }
    bool WantsUpdate() const override { return false; }

    // Switches the round updater on or off; nothing once it is gone.
    void SetRoundUpdaterState(bool state) const;
    // True when any entry is met, testing in order and stopping at the first met.
    static bool AnyMet(const std::vector<LevelTypeCondition*>& conditions);
    static void ResetAll(std::vector<LevelTypeCondition*> conditions);
    static void DisposeAll(std::vector<LevelTypeCondition*> conditions);

    const ConditionLevelType* _levelParams = nullptr;
    bool _isLevelEnded = false;
    bool _isLevelStarted = false;
    bool _isReviving = false;
    IUpdater* _roundUpdater = nullptr;
    LevelController* _levelController = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    ISnakeRewardCalculator* _snakeRewardCalculator = nullptr;
    int _revivesLeft = 0;
    bool _canCheckConditions = false;
    bool _isResultStateEntered = false;
    bool _isBattlePassStateEntered = false;

private:
    // The updater is a scene object that may go before this one when the scene unloads.
    engine::Ref<engine::Component> _roundUpdaterObject;
    bool _roundUpdaterIsComponent = false;

    struct Tokens {
        engine::SubscriptionToken menuEnter = 0;
        engine::SubscriptionToken gameEnter = 0;
        engine::SubscriptionToken reviveEnter = 0;
        engine::SubscriptionToken reviveExit = 0;
        engine::SubscriptionToken resultEnter = 0;
        engine::SubscriptionToken resultExit = 0;
        engine::SubscriptionToken battlePassEnter = 0;
        engine::SubscriptionToken battlePassExit = 0;
        UpdateCallbackList::Token roundUpdate = 0;
    } _tokens;
};

} // namespace game
