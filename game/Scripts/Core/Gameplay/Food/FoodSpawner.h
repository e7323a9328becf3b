#pragma once

#include "game/Components/Chunks/IChunkComponent.h"
#include "game/Components/Pool/PoolComponent.h"
#include "game/Components/Updater/UpdaterType.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodGridData.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Food/SceneServiceRef.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Infrastructure/IRoutineRunner.h"

#include "engine/assets/Asset.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CategoryInstance;
class CurvedValue;
class FoodPiece;
class FoodPieceConfig;
class ILocalSnakeGetter;
class IRoutineRunner;
class IUpdater;
class LocationController;
class TimerVariable;

// Fills the arena with food, cell by cell over a grid of equal cells: every cell gets a few
// pieces at level start, the emptiest cells are topped up on an interval up to a cap that rises
// with the round timer, an eaten piece that was filed in a cell is replaced in that cell after a
// short random wait, and pieces are handed out on request (the food snakes shed). Every piece
// comes from one pool made at PrespawnFood, sized for the arena plus a reserve for shed food, so
// after level start nothing is allocated until more pieces are out at once than the pool holds.
// A configuration asset bound in the game scene; Construct and Dispose bracket one scene.
//   {"$type": "FoodSpawner", "defaultConfig": {"$ref": "Gameplay/Food/FoodDefault"},
//    "singleChunkSize": {"x": 10, "y": 10}, "initialFoodAmount": {"x": 2, "y": 4}, ...}
class FoodSpawner : public engine::Asset, public IFoodSpawner, public engine::IDisposable {
public:
    static constexpr const char* FOOD_PIECE_TEMPLATE = "Gameplay/Food/FoodPiece";
    // A reserve above this is cut to it (a configuration typo must not exhaust memory at load).
    static constexpr int MAX_RESERVE = 1 << 20;
    // Cell lists are given room for every pooled piece up to this many slots in all.
    static constexpr std::size_t MAX_CELL_SLOTS = std::size_t{1} << 22;

    // Editor values.
    TimerVariable* timerVariable = nullptr;
    FoodPieceConfig* defaultConfig = nullptr;
    CategoryInstance* foodCategory = nullptr;
    std::string foodPieceTemplate = FOOD_PIECE_TEMPLATE;
    engine::Vector2 singleChunkSize{10.0f, 10.0f};
    engine::Vector2 initialFoodAmount{2.0f, 4.0f};
    // The cap of pieces per cell by round progress; without one the cap is initialFoodAmount.y.
    CurvedValue* maxFoodAmountCurvedValue = nullptr;
    engine::Vector2 defaultFoodScaleRange{0.6f, 1.0f};
    bool enablePassiveSpawning = true;
    float passiveSpawningEmptiestChunkPercent = 0.1f;
    float passiveSpawnInterval = 0.5f;
    int passiveSpawningPiecesPerCycle = 10;
    bool enableRespawnAfterEaten = true;
    engine::Vector2 respawnAfterEatenInterval{1.0f, 2.0f};
    // Pieces pooled beyond the arena's for what snakes shed, so a bite makes no new objects: this
    // many, plus room for `reserveSnakeCount` snakes each shedding `reservePiecesPerSnake` pieces.
    int reservePieceCount = 100;
    int reserveSnakeCount = 0;
    int reservePiecesPerSnake = 0;
    // The arena's size when no location controller is bound (a scene without an arena).
    engine::Vector2 fallbackLocationSize{90.0f, 90.0f};

    ~FoodSpawner() override;
    void Deserialize(const engine::AssetReader& reader) override;

    // Injection, once per game scene: stores the sources, reads the arena's size (a fallback
    // square, logged, without a location controller), lays the grid and adds the per-round step.
    void Construct(engine::Optional<LocationController> locationController, engine::Optional<ILocalSnakeGetter> localSnakeGetter,
                   IChunkComponent<FoodPiece>* chunkComponent, engine::Optional<IRoutineRunner> routineRunner,
                   engine::Optional<IUpdater, UpdaterType::OnlyRound> updater);
    // Makes the pool and fills every cell with its first pieces; once per scene (a second call
    // is logged and ignored).
    void PrespawnFood() override;
    // One piece at `position` (see IFoodSpawner); null when the template makes none or the
    // spawner is not constructed.
    FoodPiece* SpawnFood(const engine::Vector3& position, bool passivePiece, bool addToChunk, FoodPieceConfig* config, float score,
                         float scale, std::span<SnakeController* const> ignoredSnakes) override;
    // Every piece filed in a cell (the grid's item list); null before Construct.
    const std::vector<FoodPiece*>* GetAllFood() const override;
    // What the frame reads of the filed pieces, in arrays by grid cell.
    FoodGridData* GridData() override { return &_gridData; }
    // Stops the steps, destroys every piece, logs "[FoodSpawner] disposed". Safe to call twice.
    void Dispose() override;

    // The per-round step: passive spawning when due.
    void UpdateRound();
    // The respawns whose wait is over (run every frame by the routine runner).
    void RunDueRespawns();
    // The arena size read at Construct.
    const engine::Vector2& LocationSize() const { return _locationSize; }
    // The grid, or null before Construct.
    IChunkComponent<FoodPiece>* Grid() const { return _chunkComponent; }
    // The cap of pieces per cell now.
    float CurrentCap() const;
    // Pieces pooled in all, and those waiting for a request.
    std::size_t PoolSize() const { return _made.size(); }
    std::size_t FreeCount() const { return _made.size() - _outCount; }
    // Pieces handed out by the spawner and not eaten yet (filed or not).
    std::size_t OutCount() const { return _outCount; }
    // Respawns waiting for their time.
    std::size_t PendingRespawns() const { return _respawns.size(); }
    // Pieces made in advance beyond the arena's.
    int ReserveCount() const;

private:
    using Chunk = ChunkData<FoodPiece>;
    struct Respawn {
        double time = 0.0;
        Chunk* chunk = nullptr;
    };
    struct Made {
        engine::Ref<FoodPiece> piece;
        std::uint64_t token = 0;
    };

    FoodPiece* SpawnInChunk(Chunk* chunk);
    FoodPieceConfig* ResolveConfig(FoodPieceConfig* config) const;
    void Listen(FoodPiece* piece);
    void OnEaten(FoodPiece* piece);
    void PassiveSpawn();
    void ReserveRoom(std::size_t poolSize);
    bool IsCameraFarAway() const;

    LocationController* _locationController = nullptr;
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
    IChunkComponent<FoodPiece>* _chunkComponent = nullptr;
    SceneServiceRef<IRoutineRunner> _routineRunner;
    SceneServiceRef<IUpdater> _updater;
    engine::Vector2 _locationSize;
    std::unique_ptr<PoolComponent<FoodPiece>> _foodPiecePool;
    std::vector<Made> _made;
    FoodGridData _gridData;
    std::vector<Respawn> _respawns;
    std::vector<Chunk*> _candidates;
    std::uint64_t _updateToken = 0;
    engine::RoutineHandle _respawnRoutine;
    bool _routineStarted = false;
    double _lastPassiveSpawnTime = 0.0;
    std::size_t _outCount = 0;
    bool _prespawned = false;
    bool _poolWarm = false;
    bool _poolRanOut = false;
};

} // namespace game
