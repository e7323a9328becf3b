/*
 * Runs a timed round on top of the base loop's flow. OnStartStep prepares snakes, food and
 * pickups, StartLevel sets the location's time, and OnRoundUpdate counts it down. WinLevel either
 * ends the level or holds the round for the bonus-time offer, whose closing returns through
 * TryAddBonusTime to resume play or to win. LevelEnded leads on to the next scene or state and
 * updates the counters. The timer, the snakes, the condition checks and the round updater are
 * stopped and restarted together around the offer.
 */
#include "game/Components/GameLoop/TimerGameLoop.h"

#include "game/Components/BattlePass/IPassComponent.h"
#include "game/Components/GameLoop/ISnakesManager.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/GameLoop/LevelTypes/IGetLevelType.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Rewards/ISnakeRewardCalculator.h"
#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/di/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/signals/GameEvent.h"
#include "engine/signals/Variable.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

namespace {

void Increment(engine::IntVariable* variable) {
    if (variable) variable->SetValue(variable->Value() + 1);
}

} // namespace

void TimerGameLoop::InjectDependencies(engine::DiContainer& container) {
    GameLoopBase::InjectDependencies(container);
    container.CallConstruct(this, &TimerGameLoop::Construct);
}

void TimerGameLoop::Construct(IFoodSpawner* foodSpawner, ISnakesManager* snakesManager, IGetLocationConfig* locationConfigGetter,
                              ILocalSnakeGetter* localSnakeGetter, engine::DiContainer* diContainer, engine::Optional<IPassComponent> passComponent) {
    _foodSpawner = foodSpawner;
    _snakesManager = snakesManager;
    _locationConfigGetter = locationConfigGetter;
    _localSnakeGetter = localSnakeGetter;
    _diContainer = diContainer;
    _passComponent = passComponent.Get();
}

bool TimerGameLoop::ProductOwned() const { return bonusTimeProductConfig && bonusTimeProductConfig->IsPurchased(); }

void TimerGameLoop::OnStartStep() {
    // A cached answer: OnRoundUpdate and WinLevel use it, and TryAddBonusTime refreshes it.
    _isBonusTimePurchased = ProductOwned();
    if (_snakesManager) _snakesManager->Initialize();
    if (_foodSpawner) _foodSpawner->PrespawnFood();
    InitializeCollectables();
}

void TimerGameLoop::InitializeCollectables() {
    if (collectableSpawnConfigs.empty()) return;
    if (!_diContainer) {
        engine::Log::Error("[TimerGameLoop] No container; the level has no pickups");
        return;
    }
    // Finds the context of the loop's own scene, which Dispose later uses to tell whether the
    // spawners still exist. When no root has one, the flag stays false and Dispose cleans the
    // spawners up itself.
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(gameObject()->scene())) {
        if (auto* context = root->GetComponent<engine::SceneContext>()) {
            _sceneContext = engine::Ref<engine::SceneContext>(context);
            _spawnersOwnedByScene = true;
            break;
        }
    }
    for (CollectableSpawnConfig* config : collectableSpawnConfigs) {
        CollectableSpawner* spawner = _diContainer->Resolve<CollectableSpawner>();
        // A config without a spawner is skipped, so positions in the two lists match only when
        // each config got one.
        if (!spawner) continue;
        // The pickups belong to the level's scene, which is not yet the active one at its start.
        spawner->poolParent = engine::Ref<engine::Transform>(transform());
        spawner->Initialize(config);
        _collectableSpawners.push_back(spawner);
    }
}

engine::Task<void> TimerGameLoop::StartLevel() {
    // The level start can outlast the loop, for instance when the scene is unloaded meanwhile, so
    // no member may be touched after the wait until this reference is checked.
    const engine::Ref<TimerGameLoop> self(this);
    co_await GameLoopBase::StartLevel();
    if (!self.IsAlive()) co_return;
    // A counter still at 0 becomes 1; one at 4 stays at 4.
    if (roundCounter) roundCounter->SetValue(std::max(roundCounter->Value(), 1));
    const LocationConfig* location = _locationConfigGetter ? _locationConfigGetter->GetCurrentLocation() : nullptr;
    if (!location) engine::Log::Warning("[TimerGameLoop] No current location; the round lasts {0} s", LocationConfig::DEFAULT_TIMER);
    if (timerVariable) {
        timerVariable->SetInitialValue(location ? location->timer : LocationConfig::DEFAULT_TIMER);
        timerVariable->bonusTimeAdded = false;
    }
    if (killCountVariable) killCountVariable->SetValue(0);
    // These flags last for one level; clearing them makes the offer and the bonus seconds
    // available again.
    _isTimerPaused = false;
    _bonusTimePopupShown = false;
    _bonusTimeUsed = false;
    SendLevelStartEvent();
}

void TimerGameLoop::SendLevelStartEvent() const {
    AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager();
    if (!analytics) {
        engine::Log::Warning("[TimerGameLoop] The toolkit has not started; the level start is not reported");
        return;
    }
    const int index = locationIndex ? locationIndex->Value() : 0;
    // The label counts from one while the index is sent as it is: index 0 goes out with "Location
    // 1".
    analytics->SendLevelStart(roundCounterAnalytics ? roundCounterAnalytics->Value() : 0, 0, index, fmt::format("Location {0}", index + 1));
}

// The base's part comes first and may end the level or start a revive, which the checks below then
// take into account.
void TimerGameLoop::OnRoundUpdate() {
    GameLoopBase::OnRoundUpdate();
    if (!timerVariable) return;
    if (_isLevelStarted && !_isTimerPaused) timerVariable->SetValue(timerVariable->Value() - engine::Time::deltaTime());
    // An ended level takes no bonus seconds: during the end delay the timer counts on.
    if (_isLevelEnded || _bonusTimeUsed || _isReviving || !_isBonusTimePurchased) return;
    // Tested right after the countdown, so a frame that takes the timer from 0.12 past zero to
    // -0.01 still gets its seconds in the same update. A 30 second product then leaves 29.99.
    if (timerVariable->Value() <= bonusTimeThreshold) TryAddBonusTime();
}

void TimerGameLoop::LoseLevel() {
    // Time must not run while the player decides on a revive; Revive starts it again. With no
    // revives left the timer is not paused here.
    if (_revivesLeft > 0) PauseTimer();
    GameLoopBase::LoseLevel();
}

// Can be called twice in one level. The first call without the product opens the offer and holds
// the round; if the offer closes unbought, TryAddBonusTime calls again, and the shown flag now
// leads to the real win. The started and ended checks keep LevelEnded from being launched a second
// time.
void TimerGameLoop::WinLevel() {
    if (_isBonusTimePurchased || _bonusTimePopupShown) {
        if (_isLevelStarted && !_isLevelEnded) LevelEnded(true).Forget();
        return;
    }
    // An ended level offers nothing: the offer would stop and restart a round that is over.
    if (_isLevelEnded) return;
    _bonusTimePopupShown = true;
    PauseTimer();
    // The offer must not close inside this call: listening starts only after it, and the stops
    // below would then undo a resumed round.
    if (bonusTimePopupEvent) bonusTimePopupEvent->Raise();
    ListenForOfferClosed();
    if (_snakesManager) _snakesManager->SetSnakesState(false);
    _canCheckConditions = false;
    SetRoundUpdaterState(false);
    engine::Log::Info("[TimerGameLoop] Bonus time popup shown");
}

void TimerGameLoop::ListenForOfferClosed() {
    // A token other than 0 marks a live subscription, so repeated calls never add a second one.
    if (!bonusTimePopupClosedEvent || _offerClosedToken != 0) return;
    _offerClosedToken = bonusTimePopupClosedEvent->Subscribe([this] { TryAddBonusTime(); });
}

void TimerGameLoop::StopListeningForOfferClosed() {
    if (bonusTimePopupClosedEvent && _offerClosedToken != 0) bonusTimePopupClosedEvent->Unsubscribe(_offerClosedToken);
    _offerClosedToken = 0;
}

// Serves both the closing offer and the threshold in OnRoundUpdate. Ownership is read afresh
// because the purchase may have been made while the offer was open. Without it the call goes to
// WinLevel, which ends the level since the offer has been shown.
void TimerGameLoop::TryAddBonusTime() {
    StopListeningForOfferClosed();
    if (_isLevelEnded) {
        engine::Log::Info("[TimerGameLoop] The level has ended; no bonus time is added");
        return;
    }
    _isBonusTimePurchased = ProductOwned();
    if (!_isBonusTimePurchased) {
        WinLevel();
        return;
    }
    const int seconds = bonusTimeProductConfig ? bonusTimeProductConfig->bonusTime : 0;
    AddBonusTime(static_cast<float>(seconds));
    if (timerVariable) {
        // Listeners run before the flag is set, so a handler that reads bonusTimeAdded still sees
        // its earlier value.
        timerVariable->OnBonusTimeAdded.Invoke();
        timerVariable->bonusTimeAdded = true;
    }
    // Stops OnRoundUpdate from adding the seconds again when the timer next reaches the threshold.
    _bonusTimeUsed = true;
    // From here on, the reverse of what WinLevel stopped; anything added to one side needs its
    // counterpart on the other.
    if (_snakesManager) _snakesManager->SetSnakesState(true);
    _canCheckConditions = true;
    SetRoundUpdaterState(true);
    ResumeTimer();
}

void TimerGameLoop::AddBonusTime(float seconds) {
    if (timerVariable) timerVariable->SetValue(timerVariable->Value() + seconds);
}

void TimerGameLoop::PauseTimer() {
    // Logged once per pause: a pending revive pauses again on every round update.
    if (!_isTimerPaused) engine::Log::Info("[TimerGameLoop] Timer paused");
    _isTimerPaused = true;
}

void TimerGameLoop::ResumeTimer() {
    _isTimerPaused = false;
    engine::Log::Info("[TimerGameLoop] Timer resumed");
}

void TimerGameLoop::Revive() {
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (_snakesManager && player) {
        // The bots around the player go first, so that the snake is not switched on again in their
        // midst.
        _snakesManager->RemoveNearbySnakes(player->Position(), REVIVE_CLEAR_RADIUS);
        _snakesManager->ReviveSnake(player);
    }
    // Done even when no player was found, as the pause made in LoseLevel would otherwise hold the
    // timer.
    ResumeTimer();
}

engine::Task<void> TimerGameLoop::LevelEnded(bool isWin) {
    const engine::Ref<TimerGameLoop> self(this);
    co_await GameLoopBase::LevelEnded(isWin);
    if (!self.IsAlive()) co_return;
    if (isWin) {
        if (_levelController) _levelController->LoadBossLevel(true, nullptr);
        else engine::Log::Error("[TimerGameLoop] No level controller; the boss scene is not loaded");
    } else if (!_isResultStateEntered && !_isBattlePassStateEntered) {
        // Reached only when neither end state has been entered yet, for example by the revive
        // screen's Continue, so the player is not sent there twice. A missing battle pass counts
        // as incomplete.
        const bool passCompleted = _passComponent && _passComponent->IsBattlePassCompleted();
        if (AssetState* next = passCompleted ? resultState : battlePassState) next->Enter();
    }
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (bestResultVariable && player) {
        // Only a better score replaces the stored one: with 120 stored, 95 leaves 120 and 130
        // becomes the new best. The cast drops any fraction.
        bestResultVariable->SetValue(std::max(bestResultVariable->Value(), static_cast<int>(player->GetNutritionScore(true))));
    }
    // A win after two losses takes loseCounter from 2 to 0 and moves both round counters on by
    // one. A loss leaves the round counters alone, so the same round number is used again, and
    // only lengthens the losing streak. The raw counter below grows either way.
    if (isWin) {
        if (loseCounter) loseCounter->SetValue(0);
        Increment(roundCounter);
        Increment(roundCounterAnalytics);
    } else {
        Increment(loseCounter);
        if (AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager()) analytics->SendLevelFailed();
        else engine::Log::Warning("[TimerGameLoop] The toolkit has not started; the level failure is not reported");
    }
    Increment(roundCounterRaw);
    engine::Log::Info("[TimerGameLoop] Level ended");
}

void TimerGameLoop::Dispose() {
    UnsubscribeFromEvents();
    StopListeningForOfferClosed();
    // Once the scene's context is gone its container has taken the spawners with it, and the
    // stored pointers must not be followed. The list is then only emptied, which also leaves a
    // repeated call nothing to clean up.
    const bool spawnersGone = _spawnersOwnedByScene && !_sceneContext.IsAlive();
    if (!spawnersGone) {
        for (CollectableSpawner* spawner : _collectableSpawners) spawner->Cleanup();
    }
    _collectableSpawners.clear();
}

} // namespace game
