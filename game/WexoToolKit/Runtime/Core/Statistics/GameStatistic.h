#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include "engine/signals/Signal.h"

#include <cstdint>
#include <string>

namespace game {

// Launch and level counters shared by ads, analytics, consent, rate-us and subscriptions. Learns of
// levels only from the bus ("Start", "Win", "Fail", "Leaved"), to which it subscribes first. Times are
// the engine's unscaled clock; intervals are whole seconds, truncated.
class GameStatistic {
public:
    // Counts this launch (stored and flushed at once) and subscribes to the bus and the application hooks.
    GameStatistic();
    ~GameStatistic();
    GameStatistic(const GameStatistic&) = delete;
    GameStatistic& operator=(const GameStatistic&) = delete;

    static constexpr const char* LEVEL_NUMBER_KEY = "LevelNumber";
    static constexpr const char* LEVEL_START_COUNT_KEY = "LevelStartCount";
    static constexpr const char* TOTAL_PLAY_TIME_KEY = "TotalPlayTimeSeconds";
    static constexpr const char* LAUNCH_COUNT_KEY = "LaunchCount";

    // Level starts in this run.
    int SessionLevel() const { return _sessionLevel; }
    int LevelIndex() const { return _levelIndex; }
    const std::string& CurrentLevelType() const { return _currentLevelType; }
    int LevelCycleNumber() const { return _levelCycleNumber; }
    int PreviousLevelNumber() const { return _previousLevelNumber; }
    // The stored level number of the last level start (1 when none was stored).
    int LevelNumber() const;
    void SetLevelNumber(int value);
    // Level starts over all runs.
    int LevelStartCount() const;
    // Whole seconds of play over all runs, brought up to date first.
    int TotalPlayTimeSeconds();
    // Launches over all runs, this one included.
    int LaunchCount() const { return _launchCount; }
    // Stores the count and flushes the stored settings.
    void SetLaunchCount(int value);
    // Whole seconds from the last level start to the last level end.
    int TimeSpendOnLevel() const;

    // Brings the stored play time up to date (whole seconds; the fraction waits for the next update).
    void UpdatePlaytime();

private:
    void LevelStart(EventPayload* payload);
    void LevelWin(EventPayload* payload);
    void LevelFail(EventPayload* payload);
    void LevelLeaved(EventPayload* payload);
    void MarkLevelEnd();
    static double Now();

    int _sessionLevel = 0;
    int _levelIndex = 1;
    std::string _currentLevelType;
    int _levelCycleNumber = 0;
    int _previousLevelNumber = 0;
    int _launchCount = 0;
    double _lastPlaytimeUpdate = 0.0;
    double _levelStartTime = 0.0;
    double _levelEndTime = 0.0;
    std::uint64_t _winSubscription = 0;
    std::uint64_t _failSubscription = 0;
    std::uint64_t _startSubscription = 0;
    std::uint64_t _leavedSubscription = 0;
    engine::SubscriptionToken _focusToken = 0;
    engine::SubscriptionToken _quitToken = 0;
};

} // namespace game
