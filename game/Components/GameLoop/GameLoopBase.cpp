/*
 * Drives a level from entering the game state to its end. Construct prepares the level's
 * conditions and subscribes to the states and the round updater, whose callbacks then move the
 * level along: entering the game state starts it after a delay, round updates test the conditions,
 * and a loss opens the revive state or ends the level. The started, ended and reviving flags are
 * shared by these callbacks and decide which of them may act.
 */
#include "game/Components/GameLoop/GameLoopBase.h"

#include "game/Components/GameLoop/Conditions/LevelTypeCondition.h"
#include "game/Components/GameLoop/Events/LevelEndedEvent.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/GameLoop/LevelTypes/ConditionLevelType.h"
#include "game/Components/GameLoop/LevelTypes/IGetLevelType.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Core/Gameplay/Rewards/ISnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/async/Delay.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

namespace game {

namespace {

// Whole milliseconds of a delay in seconds, truncated.
int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000.0f); }

} // namespace

void GameLoopBase::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    container.CallConstruct(this, &GameLoopBase::Construct);
}

void GameLoopBase::Construct(IGetLevelType* levelTypeGetter, engine::DiContainer* container,
                             engine::WithId<IUpdater, UpdaterType::OnlyRound> roundUpdater, engine::Optional<LevelController> levelController,
                             ILocalSnakeGetter* localSnakeGetter, ISnakeRewardCalculator* snakeRewardCalculator) {
    _levelController = levelController.Get();
    _localSnakeGetter = localSnakeGetter;
    // Any other level type leaves this null, and round updates then test nothing.
    _levelParams = levelTypeGetter ? dynamic_cast<ConditionLevelType*>(levelTypeGetter->GetCurrentLevelType()) : nullptr;
    _snakeRewardCalculator = snakeRewardCalculator;
    if (_levelParams && container) {
        _levelParams->Construct();
        for (LevelTypeCondition* condition : _levelParams->winConditions) {
            if (condition) condition->Inject(*container);
        }
        for (LevelTypeCondition* condition : _levelParams->loseConditions) {
            if (condition) condition->Inject(*container);
        }
    }
    _roundUpdater = roundUpdater.Get();
    // IUpdater is held as a raw pointer, which cannot tell when its object is destroyed. If the
    // updater is also a component, a Ref to it supplies that check; an updater of another kind is
    // taken to outlive this object.
    auto* updaterComponent = dynamic_cast<engine::Component*>(_roundUpdater);
    _roundUpdaterIsComponent = updaterComponent != nullptr;
    _roundUpdaterObject = updaterComponent;
    _revivesLeft = maxRevives;
    // Comes last so that a callback finds the conditions, the updater and the revive count already
    // set.
    SubscribeToEvents();
}

// Tokens are overwritten without dropping earlier subscriptions, so UnsubscribeFromEvents must run
// before this is called again.
void GameLoopBase::SubscribeToEvents() {
    if (menuState) _tokens.menuEnter = menuState->OnEnter.Subscribe([this] { OnMenuStateEnter(); });
    if (gameState) _tokens.gameEnter = gameState->OnEnter.Subscribe([this] { OnGameStateEnter(); });
    if (reviveState) {
        _tokens.reviveEnter = reviveState->OnEnter.Subscribe([this] { OnReviveStateEnter(); });
        _tokens.reviveExit = reviveState->OnExit.Subscribe([this] { OnReviveStateExit(); });
    }
    if (resultState) {
        _tokens.resultEnter = resultState->OnEnter.Subscribe([this] { OnResultStateEnter(); });
        _tokens.resultExit = resultState->OnExit.Subscribe([this] { OnResultStateExit(); });
    }
    if (battlePassState) {
        _tokens.battlePassEnter = battlePassState->OnEnter.Subscribe([this] { OnBattlePassStateEnter(); });
        _tokens.battlePassExit = battlePassState->OnExit.Subscribe([this] { OnBattlePassStateExit(); });
    }
    if (_roundUpdater) _tokens.roundUpdate = _roundUpdater->OnUpdate().Add([this] { OnRoundUpdate(); });
}

// Uses the same state fields as SubscribeToEvents, so they must not be reassigned in between.
// Dropped tokens become 0, which makes a repeated call harmless.
void GameLoopBase::UnsubscribeFromEvents() {
    auto drop = [](engine::Signal<>& signal, engine::SubscriptionToken& token) {
        if (token != 0) signal.Unsubscribe(token);
        token = 0;
    };
    if (menuState) drop(menuState->OnEnter, _tokens.menuEnter);
    if (gameState) drop(gameState->OnEnter, _tokens.gameEnter);
    if (reviveState) {
        drop(reviveState->OnEnter, _tokens.reviveEnter);
        drop(reviveState->OnExit, _tokens.reviveExit);
    }
    if (resultState) {
        drop(resultState->OnEnter, _tokens.resultEnter);
        drop(resultState->OnExit, _tokens.resultExit);
    }
    if (battlePassState) {
        drop(battlePassState->OnEnter, _tokens.battlePassEnter);
        drop(battlePassState->OnExit, _tokens.battlePassExit);
    }
    // A destroyed updater must not be touched, even to remove the callback; its token is then just
    // cleared.
    const bool updaterAlive = _roundUpdater && (!_roundUpdaterIsComponent || _roundUpdaterObject.IsAlive());
    if (updaterAlive && _tokens.roundUpdate != 0) _roundUpdater->OnUpdate().Remove(_tokens.roundUpdate);
    _tokens.roundUpdate = 0;
}

void GameLoopBase::SetRoundUpdaterState(bool state) const {
    if (!_roundUpdater || (_roundUpdaterIsComponent && !_roundUpdaterObject.IsAlive())) return;
    _roundUpdater->SetState(state);
}

// Asking can change a condition, as TimerWinCondition records its flag in IsMet. Entries after the
// first met one are not asked in that update.
bool GameLoopBase::AnyMet(const std::vector<LevelTypeCondition*>& conditions) {
    for (LevelTypeCondition* condition : conditions) {
        if (condition && condition->IsMet()) return true;
    }
    return false;
}

void GameLoopBase::ResetAll(std::vector<LevelTypeCondition*> conditions) {
    for (LevelTypeCondition* condition : conditions) {
        if (condition) condition->Reset();
    }
}

void GameLoopBase::DisposeAll(std::vector<LevelTypeCondition*> conditions) {
    for (LevelTypeCondition* condition : conditions) {
        if (condition) condition->Dispose();
    }
}

void GameLoopBase::OnRoundUpdate() {
    // StartLevel sets _canCheckConditions as its last step. It stays set during the end delay,
    // when LoseLevel and WinLevel turn further results away by _isLevelEnded.
    if (!_levelParams || !_canCheckConditions) return;
    // A death wins over a time-out in the same update: no bonus-time offer may open over the
    // revive screen or a lost level. A pending revive keeps the death met, so the time-out waits.
    if (AnyMet(_levelParams->loseConditions)) {
        LoseLevel();
        return;
    }
    if (AnyMet(_levelParams->winConditions)) WinLevel();
}

// With maxRevives 1, the first loss takes the count from 1 to 0 and opens the revive state; the
// next loss finds 0 and ends the level.
void GameLoopBase::LoseLevel() {
    if (_isLevelEnded || !_isLevelStarted || _isReviving) return;
    if (_revivesLeft <= 0) {
        LevelEnded(false).Forget();
        return;
    }
    // Set before Enter, so that hooks run by the state change already see the revive as pending.
    // It also makes later updates with the death still met return early.
    _isReviving = true;
    if (reviveState) reviveState->Enter();
    --_revivesLeft;
}

void GameLoopBase::WinLevel() {
    if (_isLevelStarted && !_isLevelEnded) LevelEnded(true).Forget();
}

void GameLoopBase::OnGameStateEnter() {
    if (_isReviving) {
        _isReviving = false;
        // The death that led here is still latched. Without this reset, the next round update
        // would count it as a new loss.
        if (_levelParams) ResetAll(_levelParams->loseConditions);
        Revive();
        return;
    }
    StartLevel().Forget();
}

void GameLoopBase::OnReviveStateExit() {
    if (!_isReviving) return;
    const StateMachine* machine = reviveState ? reviveState->stateMachine() : nullptr;
    const ExitableState* next = machine ? machine->enteringState() : nullptr;
    // Keeps the revive pending when the game state comes next, because OnGameStateEnter needs the
    // flag to choose Revive over StartLevel. When the next state is unknown, the decision is left
    // to the enter hooks.
    if (!next || next == gameState) return;
    // Cleared before the level ends, so the result or battle pass hook that follows does not end
    // it a second time.
    _isReviving = false;
    LevelEnded(false).Forget();
}

void GameLoopBase::OnResultStateEnter() {
    _isResultStateEntered = true;
    // Acts when a revive is still pending, which happens if OnReviveStateExit could not tell the
    // next state.
    if (!_isReviving) return;
    _isReviving = false;
    LevelEnded(false).Forget();
}

void GameLoopBase::OnBattlePassStateEnter() {
    _isBattlePassStateEntered = true;
    // The same fallback as in OnResultStateEnter, for a revive declined into the battle pass.
    if (!_isReviving) return;
    _isReviving = false;
    LevelEnded(false).Forget();
}

engine::Task<void> GameLoopBase::StartLevel() {
    // The component may be destroyed during the delay. The Ref lives in the coroutine, so it can
    // be tested afterwards before any member is used.
    const engine::Ref<GameLoopBase> self(this);
    co_await engine::Delay(Milliseconds(levelStartDelay));
    if (!self.IsAlive()) co_return;
    _isLevelStarted = true;
    if (levelStartedEvent) levelStartedEvent->Raise();
    SetRoundUpdaterState(true);
    // Enabled after the event and the updater, so no condition is tested before the listeners of
    // the level start have run.
    _canCheckConditions = true;
}

// Has no guard of its own against a second end: callers check _isLevelEnded or clear a pending
// _isReviving first.
engine::Task<void> GameLoopBase::LevelEnded(bool isWin) {
    engine::Log::Info("[GameLoopBase] Level ended before delay");
    // The outcome and the ended flag are set before the event is raised, so its listeners can read
    // both, and a win or loss they cause is refused.
    if (levelWinVariable) levelWinVariable->SetValue(isWin);
    _isLevelEnded = true;
    if (levelEndedEvent) levelEndedEvent->Raise(LevelEndedEventData{isWin});
    if (_levelParams) {
        // Drops what the conditions listen to. A latched death survives this and is cleared by the
        // next injection.
        DisposeAll(_levelParams->winConditions);
        DisposeAll(_levelParams->loseConditions);
    }
    // Without a local snake both variables keep their earlier values.
    if (SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr) {
        if (localSnakePiecesCountVariable) localSnakePiecesCountVariable->SetValue(player->PiecesCount());
        if (localSnakeNutritionVariable) localSnakeNutritionVariable->SetValue(static_cast<int>(player->GetNutritionScore(true)));
    }
    if (_snakeRewardCalculator) _snakeRewardCalculator->FillRewards();

    const engine::Ref<GameLoopBase> self(this);
    co_await engine::Delay(Milliseconds(levelEndDelay));
    if (!self.IsAlive()) co_return;
    // The round updater runs on through the end delay, so its other subscribers keep updating
    // until here.
    SetRoundUpdaterState(false);
    engine::Log::Info("[GameLoopBase] Level ended");
}

} // namespace game
