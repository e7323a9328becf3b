/*
 * Counts a booster's run down and switches its effect on the snake. Construct and Initialize
 * supply the updater, config and snake; a run then starts with SetTime followed by
 * ChangeState(true), which hooks Tick to the round's updates. Tick ends the run through
 * ChangeState(false), and the ApplyEffect overrides change the snake's head movement or food
 * score.
 */
#include "game/Scripts/Core/Gameplay/Boosters/BaseBooster.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/Core/Gameplay/Growth/FoodProcessor.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/core/Time.h"

namespace game {

// The derived part is already gone here, so the Dispose that runs is this class's own. The release
// callback is moved out and cleared before the call, so it runs at most once.
BaseBooster::~BaseBooster() {
    Dispose();
    if (_ownerRelease) {
        auto release = std::move(_ownerRelease);
        _ownerRelease = nullptr;
        release(this);
    }
}

void BaseBooster::Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> updater, engine::Optional<BoostersCollection> collection) {
    _updater = SceneServiceRef<IUpdater>(updater.Get());
    _boosterConfig = collection.Get() ? collection.Get()->GetBoosterConfig(Type()) : nullptr;
}

void BaseBooster::Dispose() { StopTicking(); }

void BaseBooster::StopTicking() {
    if (IUpdater* round = _updater.Get(); round && _tickToken != 0) round->OnUpdate().Remove(_tickToken);
    _tickToken = 0;
}

void BaseBooster::Initialize(SnakeController* snake) { _snakeController = snake; }

// Only a running booster counts its time on the round's updates: an idle one, which every snake
// keeps from its spawn on, costs nothing a frame.
void BaseBooster::ChangeState(bool state) {
    // Taken before the flag is overwritten: a repeated ChangeState(true) must not reach
    // ApplyEffect, or LevelBooster would add its bonus twice and take it off once.
    const bool changed = state != _isActive;
    _isActive = state;
    if (state && _tickToken == 0) {
        if (IUpdater* round = _updater.Get()) _tickToken = round->OnUpdate().Add([this] { Tick(engine::Time::deltaTime()); });
    } else if (!state) {
        StopTicking();
    }
    if (changed) ApplyEffect(state);
}

float BaseBooster::RunLength(float seconds) const {
    return seconds > 0.0f ? seconds : (_boosterConfig ? _boosterConfig->duration : 0.0f);
}

void BaseBooster::SetTime(float seconds) {
    const float run = RunLength(seconds);
    _timeLeft = run;
    _totalDuration = run;
}

// The total grows with the time left, so the normalised value stays meaningful: 2 of 5 seconds
// left plus 5 gives 7 of 10, or 0.7.
void BaseBooster::AddTime(float seconds) {
    const float run = RunLength(seconds);
    _timeLeft += run;
    _totalDuration += run;
}

void BaseBooster::Tick(float deltaTime) {
    if (!_isActive) return;
    _timeLeft -= deltaTime;
    if (_timeLeft > 0.0f) return;
    // Switched off before the event, so listeners already see IsActive() as false.
    ChangeState(false);
    OnBoosterDeactivated.Invoke(Type());
}

void MagnetBooster::ApplyEffect(bool active) {
    SnakeHeadMovement* movement = _snakeController ? _snakeController->HeadMovement() : nullptr;
    if (!movement) return;
    const auto* config = ConfigAs<MagnetSnakeBoosterConfig>();
    // The booster's factor replaces the player's magnet upgrade while it runs; afterwards the
    // upgrade applies again, as it would at the next spawn.
    if (active) movement->SetEatingTriggerSize(config ? config->modifier : 1.0f);
    else movement->ResetEatingTriggerSize();
}

void LevelBooster::ApplyEffect(bool active) {
    FoodProcessor* food = _snakeController ? _snakeController->GetFoodProcessor() : nullptr;
    if (!food) return;
    if (active) {
        const auto* config = ConfigAs<LevelSnakeBoosterConfig>();
        // Kept so that the end of the run takes off what was added: a count of 3 adds 3 and later
        // adds -3.
        _addedScore = config ? static_cast<float>(config->additionalLevelsCount) : 0.0f;
        food->AddAdditionalNutritionScore(_addedScore);
    } else {
        food->AddAdditionalNutritionScore(-_addedScore);
        _addedScore = 0.0f;
    }
}

} // namespace game
