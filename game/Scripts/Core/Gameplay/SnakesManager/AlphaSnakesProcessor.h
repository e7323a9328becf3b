#pragma once

#include "game/Components/Chunks/IChunkComponent.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerProcessor.h"

#include "engine/signals/Signal.h"

namespace engine {
class IntVariable;
}

namespace game {

class AlphaSnakesProcessorConfig;
class IGetLocationConfig;
class LevelStartedEvent;
class LocationController;
class TimerVariable;
struct AlphaSnakesForLoseCounter;

// The big bots: when the level starts, a number of them (chosen by the losses in a row) stand in
// different cells of a grid over the arena, out of the camera's sight; every few seconds the
// ones the camera does not see are fed toward a share of the boss score that grows with the
// round timer.
//   {"$type": "AlphaSnakesProcessor", "loseCounter": {"$ref": "..."}, "timerVariable": {"$ref": "..."},
//    "levelStartedEvent": {"$ref": "..."}, "dangerUpdateInterval": 1}
class AlphaSnakesProcessor : public SnakesManagerProcessor {
public:
    // Redraws of a bot's point while the camera sees it; the last point is used after them.
    static constexpr int MAX_VISIBLE_REDRAWS = 32;

    // The level loop's losses in a row (none counts as 0).
    engine::IntVariable* loseCounter = nullptr;
    void Inject(engine::DiContainer& container) override;
    // Stores the arena, its own grid, the round updater, the player's snake source and the
    // locations; the first feeding is due now; feeds on the round updater and spawns on the
    // level start.
    void Construct(engine::Optional<LocationController> locationController, IChunkComponent<SnakeController>* chunkComponent,
                   engine::Optional<IUpdater, UpdaterType::OnlyRound> roundUpdater, ILocalSnakeGetter* localSnakeGetter,
                   engine::Optional<IGetLocationConfig> locationConfigGetter);
    // Takes an AlphaSnakesProcessorConfig and lays the grid: (columns, rows) from the bot count,
    // over the arena's size less chunkOffset. No lose-counter entry fits: logged, no bot comes.
    void Initialize(SnakeManagerProcessorConfig* config) override;
    // Spawns as at the level start.
    void StartRound() override { InitialSpawn(); }
    // Stops the feeding, the level-start spawn and the danger colours.
    void Dispose() override;

    // The bots of the chosen entry, each in a random empty cell, at a point the camera does not
    // see (bounded redraws), soft cap 100; stops when no empty cell is left.
    void InitialSpawn();
    // When the next feeding is due: draws the next time and feeds the out-of-sight bots whose
    // eaten score is below value x boss score x a random factor up to that target.
    void FeedStep();

    const AlphaSnakesProcessorConfig* Config() const { return _config; }
    // The entry chosen at Initialize; null when none fitted.
    const AlphaSnakesForLoseCounter* SnakesForLoseCounter() const { return _snakesForLoseCounter; }
    // This processor's grid (null before injection).
    IChunkComponent<SnakeController>* ChunkComponent() const { return _chunkComponent; }
    float NextFeedTime() const { return _nextFeedTime; }

    void Deserialize(const engine::AssetReader& reader) override;

private:
    void Unsubscribe();

    // The round timer whose progress drives the fed score.
    TimerVariable* _timerVariable = nullptr;
    LevelStartedEvent* _levelStartedEvent = nullptr;

    AlphaSnakesProcessorConfig* _config = nullptr;
    LocationController* _locationController = nullptr;
    IChunkComponent<SnakeController>* _chunkComponent = nullptr;
    const AlphaSnakesForLoseCounter* _snakesForLoseCounter = nullptr;
    IGetLocationConfig* _locationConfigGetter = nullptr;
    float _nextFeedTime = 0.0f;
    UpdateCallbackList::Token _feedTick = 0;
    engine::SubscriptionToken _levelStartedToken = 0;
    std::vector<IChunkComponent<SnakeController>::Chunk*> _cells;
    std::vector<IChunkComponent<SnakeController>::Chunk*> _emptyCells;
    std::vector<SnakeController*> _toFeed;
};

} // namespace game
