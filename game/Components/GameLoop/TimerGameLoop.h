#pragma once

#include "game/Components/GameLoop/GameLoopBase.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class IntVariable;
class SceneContext;
template <typename... Args>
class GameEvent;
} // namespace engine

namespace game {

class BonusTimeProductConfig;
class CollectableSpawnConfig;
class CollectableSpawner;
class IFoodSpawner;
class IGetLocationConfig;
class IPassComponent;
class ISnakesManager;
class TimerVariable;

// The game's level loop: the base's flow plus the round timer of the current location, bonus
// time, the snakes and food, the per-level counters and the level analytics.
//
// Each round update: conditions first (win, then lose), then the countdown, then an owned
// bonus-time product adds its seconds once the timer is at or below the threshold (once per
// level). A time-out without the product opens the bonus-time offer once: snakes, conditions,
// timer and round updater stop until the offer closes; bought, its seconds are added and play
// resumes; declined, the level is won. Once the level has ended (won or lost) nothing brings
// the snakes, the timer or the round updater back: a bonus offer closing later, or owned seconds
// reaching the threshold during the end delay, change nothing. While a revive is pending, owned
// bonus seconds wait for the player to come back.
class TimerGameLoop : public GameLoopBase {
public:
    // Injection: the base loop's, then Construct with its dependencies resolved.
    void InjectDependencies(engine::DiContainer& container) override;

    static constexpr float REVIVE_CLEAR_RADIUS = 20.0f;

    TimerVariable* timerVariable = nullptr;
    // Losses in a row.
    engine::IntVariable* loseCounter = nullptr;
    // The round within the current location (at least 1 at level start, +1 per win).
    engine::IntVariable* roundCounter = nullptr;
    // The level number sent to analytics (+1 per win).
    engine::IntVariable* roundCounterAnalytics = nullptr;
    // Level ends, won or lost.
    engine::IntVariable* roundCounterRaw = nullptr;
    engine::IntVariable* locationIndex = nullptr;
    engine::IntVariable* killCountVariable = nullptr;
    // The best level-end score in the location.
    engine::IntVariable* bestResultVariable = nullptr;
    // Opens the bonus-time offer.
    engine::GameEvent<>* bonusTimePopupEvent = nullptr;
    // Raised when that offer closes.
    engine::GameEvent<>* bonusTimePopupClosedEvent = nullptr;
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    // Seconds left at which an owned bonus-time product adds its time.
    float bonusTimeThreshold = 0.1f;
    // One pickup spawner each (coins, boosters), made at the start step (assets, not owned).
    std::vector<CollectableSpawnConfig*> collectableSpawnConfigs;

    void Construct(IFoodSpawner* foodSpawner, ISnakesManager* snakesManager, IGetLocationConfig* locationConfigGetter,
                   ILocalSnakeGetter* localSnakeGetter, engine::DiContainer* diContainer, engine::Optional<IPassComponent> passComponent);

    // Adds the seconds to the timer (nothing else).
    void AddBonusTime(float seconds);

    bool IsTimerPaused() const { return _isTimerPaused; }
    bool IsBonusTimePopupShown() const { return _bonusTimePopupShown; }
    bool IsBonusTimeUsed() const { return _bonusTimeUsed; }
    // The pickup spawners, in the order of collectableSpawnConfigs (empty before the start step).
    const std::vector<CollectableSpawner*>& CollectableSpawners() const { return _collectableSpawners; }

protected:
    // Bots near the player die, the player comes back, the timer resumes.
    void Revive() override;
    // The product's ownership, the player's snake, the food.
    void OnStartStep() override;
    void OnRoundUpdate() override;
    void LoseLevel() override;
    void WinLevel() override;
    engine::Task<void> LevelEnded(bool isWin) override;
    engine::Task<void> StartLevel() override;
    void Dispose() override;

    // The offer closed, or owned seconds reached the threshold.
    void TryAddBonusTime();
    void ResumeTimer();
    void PauseTimer();
    void SendLevelStartEvent() const;
    // A spawner per config from the scene's container, initialised with it.
    void InitializeCollectables();

private:
    void ListenForOfferClosed();
    void StopListeningForOfferClosed();
    bool ProductOwned() const;

    IFoodSpawner* _foodSpawner = nullptr;
    ISnakesManager* _snakesManager = nullptr;
    IGetLocationConfig* _locationConfigGetter = nullptr;
    engine::DiContainer* _diContainer = nullptr;
    IPassComponent* _passComponent = nullptr;
    bool _isTimerPaused = false;
    bool _bonusTimePopupShown = false;
    bool _bonusTimeUsed = false;
    bool _isBonusTimePurchased = false;
    engine::SubscriptionToken _offerClosedToken = 0;
    // The scene's container owns the spawners and cleans them up when it is disposed, which may
    // come before the loop's destruction: once the scene's context is gone, so are they.
    std::vector<CollectableSpawner*> _collectableSpawners;
    engine::Ref<engine::SceneContext> _sceneContext;
    bool _spawnersOwnedByScene = false;
};

} // namespace game
