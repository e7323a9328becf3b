/*
 * Places large bots in random free cells of a grid over the arena, then tops up their score while
 * they are out of the camera's view. References are read first, since injection subscribes to the
 * level-start event only if it is already set. Injection also hooks the feeding to the round
 * updater, and Initialize then picks the bot count and lays the grid. Until Initialize has stored
 * a config, both spawning and feeding return at once. The two halves meet in the inherited list of
 * spawned snakes, which the feeding walks.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessor.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/Helpers/CameraHelper.h"
#include "game/Components/Helpers/MathHelper.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/AlphaSnakesProcessorConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

#include <algorithm>
#include <utility>

namespace game {

void AlphaSnakesProcessor::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("dangerUpdateInterval", dangerUpdateInterval);
    reader.ReadRef("loseCounter", loseCounter);
    reader.ReadRef("timerVariable", _timerVariable);
    reader.ReadRef("levelStartedEvent", _levelStartedEvent);
}

void AlphaSnakesProcessor::Inject(engine::DiContainer& container) {
    SnakesManagerProcessor::Inject(container);
    container.Call(this, &AlphaSnakesProcessor::Construct);
}

void AlphaSnakesProcessor::Construct(engine::Optional<LocationController> locationController, IChunkComponent<SnakeController>* chunkComponent,
                                     engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater, ILocalSnakeGetter* localSnakeGetter,
                                     engine::Optional<IGetLocationConfig> locationConfigGetter) {
    _locationController = locationController.Get();
    _chunkComponent = chunkComponent;
    SetRoundUpdater(roundUpdater.Get());
    _localSnakeGetter = localSnakeGetter;
    _locationConfigGetter = locationConfigGetter.Get();
    // Clearing both pointers makes a repeated injection wait for a new Initialize before anything
    // spawns or feeds.
    _config = nullptr;
    _snakesForLoseCounter = nullptr;
    _nextFeedTime = static_cast<float>(engine::Time::time());
    if (_roundUpdater) _feedTick = _roundUpdater->OnUpdate().Add([this] { FeedStep(); });
    if (_levelStartedEvent) _levelStartedToken = _levelStartedEvent->Subscribe([this] { InitialSpawn(); });
}

void AlphaSnakesProcessor::Initialize(SnakeManagerProcessorConfig* config) {
    auto* alphaConfig = dynamic_cast<AlphaSnakesProcessorConfig*>(config);
    // The cast gives null for a null config as well as for one of another type, and both leave the
    // earlier state untouched.
    if (!alphaConfig) {
        engine::Log::Error("Invalid config type");
        return;
    }
    _config = alphaConfig;
    const int losses = loseCounter ? loseCounter->Value() : 0;
    _snakesForLoseCounter = _config->GetAlphaSnakesForLoseCounter(losses);
    if (!_snakesForLoseCounter) {
        engine::Log::Error("[AlphaSnakesProcessor] {0} has no entry for {1} losses; no big bot comes", _config->name(), losses);
        return;
    }
    if (!_chunkComponent) {
        engine::Log::Error("[AlphaSnakesProcessor] {0} has no grid; no big bot comes", name());
        return;
    }
    const engine::Vector2Int cells = MathHelper::GetMatrixDimensions(_snakesForLoseCounter->maxAlphaBotsCount, true);
    if (cells.x <= 0 || cells.y <= 0) return; // no bot, no cell
    const engine::Vector2 arena = _locationController ? _locationController->LocationSize() : engine::Vector2{};
    // With an arena of 100 x 80 and an offset of 10 x 10, the grid covers 90 x 70.
    _chunkComponent->InitializeWithAmount(arena - _config->chunkOffset,
                                          {static_cast<float>(cells.x), static_cast<float>(cells.y)});
}

void AlphaSnakesProcessor::Dispose() {
    Unsubscribe();
    SnakesManagerProcessor::Dispose();
}

void AlphaSnakesProcessor::Unsubscribe() {
    RemoveTick(_feedTick);
    if (_levelStartedEvent && _levelStartedToken != 0) _levelStartedEvent->Unsubscribe(_levelStartedToken);
    // A zero token marks "not subscribed", so a second call does not unsubscribe from the event
    // again.
    _levelStartedToken = 0;
}

void AlphaSnakesProcessor::InitialSpawn() {
    if (!_config || !_snakesForLoseCounter || !_chunkComponent) return;
    // The cells in a random order: each gets a random key, sorted by key.
    std::vector<std::pair<float, IChunkComponent<SnakeController>::Chunk*>> keyed;
    keyed.reserve(_chunkComponent->Chunks().size());
    // Binding by reference matters: the stored pointers must lead to the grid's own chunks,
    // because bots are registered through them later.
    for (auto& chunk : _chunkComponent->Chunks()) keyed.emplace_back(engine::Random::value(), &chunk);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _cells.clear();
    for (const auto& entry : keyed) _cells.push_back(entry.second);

    // The free cells are gathered again for each bot, since the previous one has just taken a
    // cell. Cells still occupied from an earlier call are skipped too.
    for (int i = 0; i < _snakesForLoseCounter->maxAlphaBotsCount; ++i) {
        _emptyCells.clear();
        for (auto* cell : _cells) {
            if (cell->Items.empty()) _emptyCells.push_back(cell);
        }
        if (_emptyCells.empty()) return;
        // The upper bound has to be exclusive here, as an index equal to the size would lie past
        // the end.
        auto* cell = _emptyCells[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_emptyCells.size())))];
        engine::Vector3 point = _chunkComponent->GetRandomPositionInChunk(*cell);
        for (int draw = 0; draw < MAX_VISIBLE_REDRAWS && CameraHelper::IsObjectVisible(point, 0.0f); ++draw) {
            point = _chunkComponent->GetRandomPositionInChunk(*cell);
        }
        SnakeController* snake = SpawnSnake(point, static_cast<float>(engine::Random::Range(0, 360)), BotType::Alpha);
        // One failed spawn ends the whole loop, not just this bot's turn.
        if (!snake) return;
        snake->SetScoreSoftCap(100.0f);
        _chunkComponent->AddItemToChunk(cell, snake);
    }
}

void AlphaSnakesProcessor::FeedStep() {
    if (!_config) return;
    const float now = static_cast<float>(engine::Time::time());
    if (now <= _nextFeedTime) return;
    // The next time is drawn before looking for bots, so a round with nobody to feed still waits a
    // full interval. At time 20 with a range of 5 to 10, the next feeding is due between 25 and
    // 30.
    _nextFeedTime = now + engine::Random::Range(_config->feedInterval.x, _config->feedInterval.y);

    _toFeed.clear();
    for (SnakeController* snake : _spawnedSnakes) {
        if (snake->IsAlive() && !CameraHelper::IsObjectVisible(snake->Position(), 0.0f)) _toFeed.push_back(snake);
    }
    if (_toFeed.empty()) return;
    SnakeController* player = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    const LocationConfig* location = _locationConfigGetter ? _locationConfigGetter->GetCurrentLocation() : nullptr;
    const int locationBoss = location ? location->BossNutritionScore() : 0;
    // A positive location score wins, then the player's, then that of the first bot to feed. That
    // last fallback relies on the empty check above.
    const float bossScore = static_cast<float>(locationBoss > 0 ? locationBoss : (player ? player : _toFeed.front())->BossNutritionScore());
    const float progress = _timerVariable ? _timerVariable->GetProgress() : 0.0f;
    const float value = _config->scoreIncreaseAmount ? _config->scoreIncreaseAmount->GetValue(progress) : 0.0f;
    for (SnakeController* snake : _toFeed) {
        // With a value of 0.5, a boss score of 1000 and factors of 0.7 to 1.3, targets fall
        // between 350 and 650. A bot at 400 with a target of 600 is fed 200; with a target of 350
        // it is skipped, so feeding never takes score away.
        const float target = value * bossScore * engine::Random::Range(_config->feedScoreModifierRange.x, _config->feedScoreModifierRange.y);
        const float score = snake->GetNutritionScore(false);
        if (score >= target) continue;
        // The cap moves to the new target first, so it is already in place when the bot is fed.
        snake->SetScoreSoftCap(target);
        snake->Feed(target - score, false);
    }
}

} // namespace game
