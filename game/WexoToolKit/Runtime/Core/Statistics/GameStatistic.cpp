/*
 * Keeps launch, level and play-time counters, some in stored settings that outlast the run and
 * some in members that start afresh. Bus events drive the level data: a start records the payload
 * and resets both level times, and a win, fail or leave moves the end time. Play time is added in
 * steps measured from _lastPlaytimeUpdate, at level events, focus changes, quitting and whenever
 * the total is read.
 */
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Events/ObservableEventKeys.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"

#include <cmath>

namespace game {

using engine::StoredSettings;

namespace {
// Drops the fraction: from 10.2 to 13.9 gives 3.
int WholeSeconds(double from, double to) { return static_cast<int>(std::trunc(to - from)); }
} // namespace

GameStatistic::GameStatistic() {
    _previousLevelNumber = 0;
    // With nothing stored the count is 0, so the first launch is stored as 1.
    SetLaunchCount(StoredSettings::GetInt(LAUNCH_COUNT_KEY, 0) + 1);
    _levelIndex = 1;
    EventsObserver& bus = EventsObserver::Instance();
    _winSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Win), [this](EventPayload* p) { LevelWin(p); });
    _failSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), [this](EventPayload* p) { LevelFail(p); });
    _startSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Start), [this](EventPayload* p) { LevelStart(p); });
    _leavedSubscription = bus.SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::Leaved), [this](EventPayload* p) { LevelLeaved(p); });
    // All three times start at the same moment, so the time spent on a level reads 0 before any
    // level has started.
    _levelStartTime = _lastPlaytimeUpdate = Now();
    _levelEndTime = _levelStartTime;
    // The focus state is ignored: gaining and losing focus both store the time elapsed so far.
    _focusToken = engine::Application::focusChanged.Subscribe([this](bool) { UpdatePlaytime(); });
    _quitToken = engine::Application::quitting.Subscribe([this] { UpdatePlaytime(); });
}

GameStatistic::~GameStatistic() {
    // A run keeps its statistics to the end; tests drop them, so the handlers must go too.
    EventsObserver& bus = EventsObserver::Instance();
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Win), _winSubscription);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Fail), _failSubscription);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Start), _startSubscription);
    bus.UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::Leaved), _leavedSubscription);
    engine::Application::focusChanged.Unsubscribe(_focusToken);
    engine::Application::quitting.Unsubscribe(_quitToken);
}

int GameStatistic::LevelNumber() const { return StoredSettings::GetInt(LEVEL_NUMBER_KEY, 1); }

void GameStatistic::SetLevelNumber(int value) { StoredSettings::SetInt(LEVEL_NUMBER_KEY, value); }

int GameStatistic::LevelStartCount() const { return StoredSettings::GetInt(LEVEL_START_COUNT_KEY, 0); }

int GameStatistic::TotalPlayTimeSeconds() {
    UpdatePlaytime();
    return StoredSettings::GetInt(TOTAL_PLAY_TIME_KEY, 0);
}

void GameStatistic::SetLaunchCount(int value) {
    _launchCount = value;
    StoredSettings::SetInt(LAUNCH_COUNT_KEY, value);
}

int GameStatistic::TimeSpendOnLevel() const { return WholeSeconds(_levelStartTime, _levelEndTime); }

void GameStatistic::UpdatePlaytime() {
    const double now = Now();
    const int elapsed = WholeSeconds(_lastPlaytimeUpdate, now);
    // Under one whole second nothing is stored and the mark stays put, so short gaps add up: with
    // calls 0.4 s apart, the third sees 1.2 s and adds 1.
    if (elapsed <= 0) return;
    StoredSettings::SetInt(TOTAL_PLAY_TIME_KEY, StoredSettings::GetInt(TOTAL_PLAY_TIME_KEY, 0) + elapsed);
    _lastPlaytimeUpdate = now;
}

void GameStatistic::LevelStart(EventPayload* payload) {
    UpdatePlaytime();
    StoredSettings::SetInt(LEVEL_START_COUNT_KEY, LevelStartCount() + 1);
    ++_sessionLevel;
    const int levelNumber = payload::GetInt(payload, ObservableEventKeys::LevelNumber);
    const int stored = LevelNumber();
    // The stored number must be read before SetLevelNumber overwrites it. With 4 stored and a
    // start for level 5, the previous level becomes 4 and the stored one 5. The payload's number
    // stands in only when the stored one is 0, as a missing entry already reads as 1.
    _previousLevelNumber = stored != 0 ? stored : levelNumber;
    _levelCycleNumber = payload::GetInt(payload, ObservableEventKeys::LevelCycleNumber);
    _currentLevelType = payload::GetText(payload, ObservableEventKeys::LevelType);
    _levelIndex = payload::GetInt(payload, ObservableEventKeys::LevelIndex);
    SetLevelNumber(levelNumber);
    // Setting the end as well makes TimeSpendOnLevel read 0 while the level is running, not a
    // negative span against the previous level's end.
    _levelStartTime = _levelEndTime = Now();
}

void GameStatistic::LevelWin(EventPayload*) { MarkLevelEnd(); }

void GameStatistic::LevelFail(EventPayload*) { MarkLevelEnd(); }

void GameStatistic::LevelLeaved(EventPayload*) { MarkLevelEnd(); }

// The latest end event wins: a leave after a win moves the end time again. A start at 100.0 and an
// end at 142.7 give 42 seconds.
void GameStatistic::MarkLevelEnd() {
    UpdatePlaytime();
    _levelEndTime = Now();
}

double GameStatistic::Now() { return engine::Time::unscaledTime(); }

} // namespace game
