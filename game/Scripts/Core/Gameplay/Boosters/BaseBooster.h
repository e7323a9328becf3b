#pragma once

#include "game/Components/Updater/UpdaterType.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoosterType.h"
#include "game/Scripts/Core/Gameplay/Food/SceneServiceRef.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeEvent.h"

#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"

#include <cstdint>
#include <functional>

namespace game {

class BoostersCollection;
class IUpdater;
class SnakeBoosterConfig;
class SnakeController;

// One timed booster of one snake, made by the booster factory the first time its type is asked
// for on that snake and reused for every later run. While active, every round update takes the
// frame time off its time left; at 0 it switches off and raises OnBoosterDeactivated. Ticks run
// only while the round updater is on, so a booster pauses with the round.
//
// The container that made it frees it with its scene; the processor that holds it is told
// through SetOwnerRelease, so neither side outlives the other's pointer.
class BaseBooster : public engine::IDisposable {
public:
    ~BaseBooster() override;

    SnakeEvent<BoosterType> OnBoosterDeactivated;

    // Injection: the round updater and the configs (either may be absent: no ticks, no config).
    void Construct(engine::Optional<IUpdater, UpdaterType::OnlyRound> updater, engine::Optional<BoostersCollection> collection);
    // Removes the tick from the round updater. Safe to repeat.
    void Dispose() override;
    virtual BoosterType Type() const = 0;
    // Stores the snake (not owned) and adds the tick to the round updater.
    virtual void Initialize(SnakeController* snake);
    // Switches the booster and its effect on or off (the effect only changes on a real change).
    virtual void ChangeState(bool state);
    // A new run: `seconds` when above 0, else the config's duration (0 without a config).
    virtual void SetTime(float seconds);
    // Time left and the run's total both grow by `seconds` when above 0, else by the config's
    // duration (a rewarded-ad request lengthens a running booster by a full run).
    virtual void AddTime(float seconds);
    // One round update: the frame's time off while active; ends the run at 0.
    void Tick(float deltaTime);

    bool IsActive() const { return _isActive; }
    float TimeLeft() const { return _timeLeft; }
    float TotalDuration() const { return _totalDuration; }
    // Time left / total, 0 without a run.
    float TimeLeftNormalized() const { return _totalDuration > 0.0f ? _timeLeft / _totalDuration : 0.0f; }
    SnakeBoosterConfig* Config() const { return _boosterConfig; }
    SnakeController* Snake() const { return _snakeController; }
    // Called once when this booster is freed (the processor forgets it).
    void SetOwnerRelease(std::function<void(BaseBooster*)> release) { _ownerRelease = std::move(release); }

protected:
    // Switches the effect on the snake; called after the flag is set.
    virtual void ApplyEffect(bool active) { (void)active; }
    template <typename T>
    T* ConfigAs() const {
        return dynamic_cast<T*>(_boosterConfig);
    }

    SnakeController* _snakeController = nullptr;

private:
    // `seconds` when above 0, else the config's duration (0 without a config).
    float RunLength(float seconds) const;
    void StopTicking();

    bool _isActive = false;
    float _timeLeft = 0.0f;
    float _totalDuration = 0.0f;
    SceneServiceRef<IUpdater> _updater;
    SnakeBoosterConfig* _boosterConfig = nullptr;
    std::uint64_t _tickToken = 0;
    std::function<void(BaseBooster*)> _ownerRelease;
};

// A larger mouth: the head's eating trigger takes the config's modifier while it runs and 1 after.
class MagnetBooster : public BaseBooster {
public:
    BoosterType Type() const override { return BoosterType::Magnet; }

protected:
    void ApplyEffect(bool active) override;
};

// Nothing of its own: the Booster speed calculator reads whether it runs.
class SpeedBooster : public BaseBooster {
public:
    BoosterType Type() const override { return BoosterType::Speed; }
};

// A flat bonus to the snake's score (which decides fights) while it runs.
class LevelBooster : public BaseBooster {
public:
    BoosterType Type() const override { return BoosterType::Level; }
    // The bonus this run added, taken off again when it ends (0 while not running).
    float AddedScore() const { return _addedScore; }

protected:
    void ApplyEffect(bool active) override;

private:
    float _addedScore = 0.0f;
};

} // namespace game
