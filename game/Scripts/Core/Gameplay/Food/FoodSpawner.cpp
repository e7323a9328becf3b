/*
 * Keeps a grid of cells stocked with food pieces taken from one pool. Construct lays the grid and
 * hooks up the timed work, PrespawnFood fills the pool and the cells, and after that passive
 * spawning, respawns and outside requests all end in SpawnFood. A piece leaves through its OnEaten
 * event, which unfiles it, returns it to the pool and may queue a respawn for the same cell. The
 * free count is derived from _made and _outCount, so both must be kept exact. Dispose undoes
 * everything, and Construct calls it first.
 */
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"

#include "game/Components/Chunks/ChunkComponent.h"
#include "game/Components/Pool/PoolWarmUp.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Infrastructure/IRoutineRunner.h"

#include "engine/assets/AssetReader.h"
#include "engine/async/NextFrame.h"
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Runs the spawner's due respawns every frame for as long as the runner lives.
engine::Routine RespawnLoop(FoodSpawner* spawner) {
    // The loop has no exit of its own and holds a plain pointer to the spawner, so Dispose must
    // stop the routine before the spawner goes away.
    for (;;) {
        spawner->RunDueRespawns();
        co_await engine::NextFrame{};
    }
}

} // namespace

// The round callback, the respawn routine and the pieces' OnEaten handlers all point back at this
// object, so they have to be detached before it is gone.
FoodSpawner::~FoodSpawner() { Dispose(); }

void FoodSpawner::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("timerVariable", timerVariable);
    reader.ReadRef("defaultConfig", defaultConfig);
    reader.ReadRef("foodCategory", foodCategory);
    reader.Read("foodPieceTemplate", foodPieceTemplate);
    reader.Read("singleChunkSize", singleChunkSize);
    reader.Read("initialFoodAmount", initialFoodAmount);
    reader.ReadRef("maxFoodAmountCurvedValue", maxFoodAmountCurvedValue);
    reader.Read("defaultFoodScaleRange", defaultFoodScaleRange);
    reader.Read("enablePassiveSpawning", enablePassiveSpawning);
    reader.Read("passiveSpawningEmptiestChunkPercent", passiveSpawningEmptiestChunkPercent);
    reader.Read("passiveSpawnInterval", passiveSpawnInterval);
    reader.Read("passiveSpawningPiecesPerCycle", passiveSpawningPiecesPerCycle);
    reader.Read("enableRespawnAfterEaten", enableRespawnAfterEaten);
    reader.Read("respawnAfterEatenInterval", respawnAfterEatenInterval);
    reader.Read("reservePieceCount", reservePieceCount);
    reader.Read("reserveSnakeCount", reserveSnakeCount);
    reader.Read("reservePiecesPerSnake", reservePiecesPerSnake);
    reader.Read("fallbackLocationSize", fallbackLocationSize);
    // Written as "not above 0" rather than "0 or less" so that a NaN is rejected as well.
    if (!(singleChunkSize.x > 0.0f) || !(singleChunkSize.y > 0.0f)) reader.Fail("singleChunkSize", "must be above 0 on both axes");
    if (initialFoodAmount.x < 0.0f || initialFoodAmount.y < initialFoodAmount.x) reader.Fail("initialFoodAmount", "must be 0 <= x <= y");
    if (passiveSpawningPiecesPerCycle < 0) reader.Fail("passiveSpawningPiecesPerCycle", "must not be negative");
    if (reservePieceCount < 0) reader.Fail("reservePieceCount", "must not be negative");
    if (reserveSnakeCount < 0) reader.Fail("reserveSnakeCount", "must not be negative");
    if (reservePiecesPerSnake < 0) reader.Fail("reservePiecesPerSnake", "must not be negative");
}

int FoodSpawner::ReserveCount() const {
    // Multiplied in 64 bits, since two large settings would overflow an int before the cut to
    // MAX_RESERVE. With 100 pieces, 50 snakes and 40 pieces per snake the result is 100 + 2000 =
    // 2100. Negative values count as 0, because the public fields can also be set without passing
    // Deserialize's checks.
    const long long snakes = static_cast<long long>(std::max(reserveSnakeCount, 0)) * std::max(reservePiecesPerSnake, 0);
    return static_cast<int>(std::min<long long>(std::max(reservePieceCount, 0) + snakes, MAX_RESERVE));
}

void FoodSpawner::Construct(engine::Optional<LocationController> locationController, engine::Optional<ILocalSnakeGetter> localSnakeGetter,
                            IChunkComponent<FoodPiece>* chunkComponent, engine::Optional<IRoutineRunner> routineRunner,
                            engine::Optional<IUpdater, UpdaterType::OnlyRound> updater) {
    // A spawner asset serves one scene at a time: whatever the last scene left is let go first.
    Dispose();
    _locationController = locationController.Get();
    _localSnakeGetter = localSnakeGetter.Get();
    _chunkComponent = chunkComponent;
    _routineRunner = SceneServiceRef<IRoutineRunner>(routineRunner.Get());
    _updater = SceneServiceRef<IUpdater>(updater.Get());
    if (_locationController) {
        _locationSize = _locationController->LocationSize();
    } else {
        _locationSize = fallbackLocationSize;
        engine::Log::Warning("[FoodSpawner] No location controller; food is spread over {0} x {1}", _locationSize.x, _locationSize.y);
    }
    // The callback captures this, and the token is what Dispose needs to remove it; a token of 0
    // stands for "not subscribed".
    if (IUpdater* round = _updater.Get()) _updateToken = round->OnUpdate().Add([this] { UpdateRound(); });
    if (IRoutineRunner* runner = _routineRunner.Get()) {
        _respawnRoutine = runner->StartRoutine(RespawnLoop(this));
        // Decides who serves the respawns: with a routine running, UpdateRound leaves them alone,
        // so they are not run from two places.
        _routineStarted = true;
    }
    // Counted from time 0, not from now, so the first passive pass comes at the first round step
    // with a pool once the clock itself is past passiveSpawnInterval.
    _lastPassiveSpawnTime = 0.0;
    _prespawned = false;
    if (_chunkComponent) {
        // The grid must have its size before _gridData is laid out from it.
        _chunkComponent->InitializeWithSize(_locationSize, singleChunkSize);
        _gridData.Lay(*_chunkComponent);
    } else engine::Log::Error("[FoodSpawner] No chunk grid; no food is spawned");
}

void FoodSpawner::PrespawnFood() {
    if (!_chunkComponent) return;
    if (_prespawned) {
        engine::Log::Warning("[FoodSpawner] PrespawnFood was already called in this scene; ignored");
        return;
    }
    // Set before any work is done, and cleared again only by Construct and Dispose.
    _prespawned = true;
    std::vector<Chunk>& chunks = _chunkComponent->Chunks();
    // The pool holds the arena's pieces at their most (the larger of the first amount and the
    // highest cap) and the reserve for shed food, so neither passive spawning nor bites make
    // pieces during play.
    float perCell = std::max(initialFoodAmount.x, initialFoodAmount.y);
    if (maxFoodAmountCurvedValue) perCell = std::max({perCell, maxFoodAmountCurvedValue->outRange.x, maxFoodAmountCurvedValue->outRange.y});
    // With 81 cells, a first amount of 2 to 4 and a cap curve reaching 8, perCell is 8 and the
    // arena needs 648 pieces; a reserve of 100 makes a pool of 748. The sum is kept in 64 bits and
    // cut to twice MAX_RESERVE before it becomes an int.
    const long long arena = static_cast<long long>(chunks.size()) * static_cast<long long>(std::max(perCell, 0.0f));
    const int poolSize = static_cast<int>(std::min<long long>(arena + ReserveCount(), 2LL * MAX_RESERVE));
    // Comes before the pieces are made, so the lists they are entered in already have their room.
    ReserveRoom(static_cast<std::size_t>(poolSize));
    _foodPiecePool = std::make_unique<PoolComponent<FoodPiece>>();
    _foodPiecePool->Initialize(foodPieceTemplate, poolSize);
    WarmUpPool(*_foodPiecePool);
    for (Chunk& chunk : chunks) {
        // The 1 is added because the cast drops the fraction: for 2 to 4 the draw runs from 2 up
        // to 5, and a 4.7 becomes 4. Without it the upper amount would hardly ever come up.
        const int count = static_cast<int>(engine::Random::Range(initialFoodAmount.x, initialFoodAmount.y + 1.0f));
        for (int i = 0; i < count; ++i) SpawnInChunk(&chunk);
    }
    // Every pooled piece lives once now, all at the same time, so its subscription, its look and
    // the engine's lists of live components reach their full size before play; then the unused
    // ones go back.
    const int unused = poolSize - static_cast<int>(_outCount);
    std::vector<FoodPiece*> warm;
    warm.reserve(static_cast<std::size_t>(std::max(unused, 0)));
    for (int i = 0; i < unused; ++i) {
        FoodPiece* piece = _foodPiecePool->Get();
        if (!piece) break;
        // Listening enters the piece in _made, so after this loop _made covers the unused pieces
        // too. They are not marked as spawned and do not add to _outCount, because nobody has been
        // handed them.
        Listen(piece);
        piece->Initialize(defaultConfig, 1.0f, 1.0f, false, {});
        warm.push_back(piece);
    }
    // Returned only after all have been taken; giving each back inside the loop above could hand
    // out the same piece again and leave the rest untouched.
    for (FoodPiece* piece : warm) _foodPiecePool->ReturnToPool(piece);
    // Until now _made held only pieces that had been taken at least once, so FreeCount read 0
    // while the pool still had plenty. SpawnFood checks this flag before it believes the count.
    _poolWarm = true;
}

void FoodSpawner::ReserveRoom(std::size_t poolSize) {
    _made.reserve(poolSize);
    _gridData.Reserve(poolSize);
    _respawns.reserve(poolSize);
    std::vector<Chunk>& chunks = _chunkComponent->Chunks();
    _candidates.reserve(chunks.size());
    // Shed food piles up where a snake died: every cell gets room for the whole pool (within a
    // bound on the total), so filing pieces never grows a cell's list during play.
    const std::size_t perCell = chunks.empty() ? 0 : std::min(poolSize, MAX_CELL_SLOTS / chunks.size());
    for (Chunk& chunk : chunks) chunk.Items.reserve(perCell);
    // Only the concrete grid class exposes this list; another implementation of the interface just
    // goes without the reserve.
    if (auto* grid = dynamic_cast<game::ChunkComponent<FoodPiece>*>(_chunkComponent)) grid->allItems.reserve(poolSize);
}

FoodPiece* FoodSpawner::SpawnInChunk(Chunk* chunk) {
    if (!chunk) return nullptr;
    // addToChunk is false because the cell is already known and the filing is done below;
    // SpawnFood would look the cell up from the position instead.
    FoodPiece* piece = SpawnFood(_chunkComponent->GetRandomPositionInChunk(*chunk), true, false, nullptr, 1.0f, 1.0f, {});
    if (piece) {
        // The cell's centre is remembered, not the piece's random position, so that OnEaten's
        // removal starts from a point well inside this cell even when the piece lies on its
        // border.
        piece->_filedAt = chunk->Center;
        _chunkComponent->AddItemToChunk(chunk, piece);
        _gridData.File(piece);
    }
    return piece;
}

// The caller's choice wins, then the category's selected item, then the default. A selection that
// is not a food config fails the cast and falls through to the default; the result is null only
// when there is no default either.
FoodPieceConfig* FoodSpawner::ResolveConfig(FoodPieceConfig* config) const {
    if (config) return config;
    if (foodCategory) {
        if (auto* selected = dynamic_cast<FoodPieceConfig*>(foodCategory->Value())) return selected;
    }
    return defaultConfig;
}

FoodPiece* FoodSpawner::SpawnFood(const engine::Vector3& position, bool passivePiece, bool addToChunk, FoodPieceConfig* config, float score,
                                  float scale, std::span<SnakeController* const> ignoredSnakes) {
    if (!_chunkComponent) return nullptr;
    if (!_foodPiecePool) {
        // Requests before the level's start still get a pool, sized for the reserve alone.
        ReserveRoom(static_cast<std::size_t>(ReserveCount()));
        _foodPiecePool = std::make_unique<PoolComponent<FoodPiece>>();
        // Starts empty, so pieces are made one by one as they are asked for.
        _foodPiecePool->Initialize(foodPieceTemplate, 0);
    }
    config = ResolveConfig(config);
    // The default look ignores the caller's scale and draws a random one, 0.6 to 1.0 unless the
    // asset says otherwise. The scale argument therefore counts only for other configs.
    if (config && defaultConfig && Skin::Same(config, defaultConfig)) scale = engine::Random::Range(defaultFoodScaleRange.x, defaultFoodScaleRange.y);
    // Checked before Get, which would otherwise add a new piece and hide the shortage. _poolRanOut
    // limits the warning to one per scene.
    if (_poolWarm && !_poolRanOut && FreeCount() == 0) {
        _poolRanOut = true;
        engine::Log::Warning("[FoodSpawner] The pool of {0} pieces is used up; more pieces are made during play (raise "
                             "reserveSnakeCount or reservePiecesPerSnake)",
                             _made.size());
    }
    FoodPiece* piece = _foodPiecePool->Get();
    if (!piece) return nullptr;
    Listen(piece);
    // Marks the piece as out, together with the count below; OnEaten clears the mark and lowers
    // the count as a pair. A null piece has already returned, so a failed request is not counted.
    piece->_spawnedBySpawner = true;
    ++_outCount;
    piece->transform()->SetPosition(position);
    piece->Initialize(config, score, scale, passivePiece, ignoredSnakes);
    // A piece that appears while the camera is far is switched to its distant look right away.
    if (IsCameraFarAway()) {
        piece->SetFarFromCameraRotation();
        piece->ToggleShadowState(false);
        piece->UpdateOutlineScale();
    }
    if (addToChunk) {
        // OnEaten needs this same position to find the cell again, so it is stored before filing.
        piece->_filedAt = position;
        Chunk* chunk = _chunkComponent->GetChunkByPosition(position);
        _chunkComponent->AddItemToChunk(chunk, piece);
        // Without a cell for the position the piece is still handed out and counted, but gets no
        // place in the frame arrays.
        if (chunk) _gridData.File(piece);
    }
    return piece;
}

void FoodSpawner::Listen(FoodPiece* piece) {
    // A reused piece comes through here on every request. The token it keeps means it is already
    // subscribed, so it gets one handler, one entry in _made and one slot in _gridData however
    // often it is reused.
    if (piece->_spawnerToken != 0) return;
    piece->_spawnerToken = piece->OnEaten.Subscribe([this](FoodPiece* eaten) { OnEaten(eaten); });
    _made.push_back({engine::Ref<FoodPiece>(piece), piece->_spawnerToken});
    _gridData.AddSlot(piece);
}

void FoodSpawner::OnEaten(FoodPiece* piece) {
    // The mark lets each spawn be settled once: a repeated event, or one from a piece that was
    // only warmed up, stops here and cannot lower _outCount a second time.
    if (!piece || !piece->_spawnedBySpawner) return;
    piece->_spawnedBySpawner = false;
    --_outCount;
    Chunk* chunk = nullptr;
    // RemoveItemFromChunk reports the cell through its last argument, and that cell is the one the
    // respawn goes to.
    const bool registered = _chunkComponent && _chunkComponent->RemoveItemFromChunk(piece, piece->_filedAt, chunk);
    _gridData.Unfile(piece);
    // Comes after the piece has been unfiled, because from here on the pool may hand it out again
    // for another cell.
    if (_foodPiecePool) _foodPiecePool->ReturnToPool(piece);
    // Only a piece that the grid really held is replaced, so loose food handed out on request does
    // not add to the arena's stock when eaten.
    if (!registered || !enableRespawnAfterEaten) return;
    const double wait = engine::Random::Range(respawnAfterEatenInterval.x, respawnAfterEatenInterval.y);
    // Stored as a due time, not a countdown: eaten at 30.0 with a wait of 1.4, the replacement is
    // due at 31.4. The cell pointer belongs to the current grid, which is why Dispose empties this
    // list.
    _respawns.push_back({engine::Time::time() + wait, chunk});
}

void FoodSpawner::RunDueRespawns() {
    const double now = engine::Time::time();
    for (std::size_t i = 0; i < _respawns.size();) {
        if (_respawns[i].time > now) {
            ++i;
            continue;
        }
        Chunk* chunk = _respawns[i].chunk;
        // The last entry fills the gap and i stays put so that it is checked too. With due times
        // 5, 9, 6 at time 7, the 5 is replaced by the 6, which is due as well, and only the 9
        // remains. The cell is copied and the entry removed before spawning, so the list is
        // already consistent when SpawnInChunk runs.
        _respawns[i] = _respawns.back();
        _respawns.pop_back();
        SpawnInChunk(chunk);
    }
}

void FoodSpawner::UpdateRound() {
    // Without a routine runner the waits are served by the round instead (they then pause with it).
    if (!_routineStarted) RunDueRespawns();
    if (!enablePassiveSpawning || !_chunkComponent || !_foodPiecePool) return;
    const double now = engine::Time::time();
    if (!(now - _lastPassiveSpawnTime > passiveSpawnInterval)) return;
    // Set to now rather than moved on by one interval, so a long frame brings one pass and no
    // catching up: with an interval of 0.5 and a last pass at 10.0, a step at 11.3 spawns once and
    // the next is due after 11.8.
    _lastPassiveSpawnTime = now;
    PassiveSpawn();
}

float FoodSpawner::CurrentCap() const {
    if (!maxFoodAmountCurvedValue) return initialFoodAmount.y;
    // Without a timer the progress is 0, so the cap stays at the curve's starting value.
    return maxFoodAmountCurvedValue->GetValue(timerVariable ? timerVariable->GetProgress() : 0.0f);
}

void FoodSpawner::PassiveSpawn() {
    _chunkComponent->GetChunksWithLessItems(passiveSpawningEmptiestChunkPercent, _candidates);
    const float cap = CurrentCap();
    // Each turn either spawns or drops a full cell, so the loop ends. The same cell may be drawn
    // several times: with a cap of 4, a cell holding 3 takes one more and is dropped if drawn
    // again. The spawn is counted whether or not a piece came of it, so a template that makes
    // nothing cannot keep the loop going.
    for (int spawned = 0; spawned < passiveSpawningPiecesPerCycle;) {
        if (_candidates.empty()) return;
        const std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_candidates.size())));
        Chunk* chunk = _candidates[pick];
        // Counts everything filed in the cell, shed food included, so a cell full of leftovers
        // gets no passive food.
        if (static_cast<float>(chunk->Items.size()) >= cap) {
            _candidates[pick] = _candidates.back();
            _candidates.pop_back();
            continue;
        }
        SpawnInChunk(chunk);
        ++spawned;
    }
}

const std::vector<FoodPiece*>* FoodSpawner::GetAllFood() const { return _chunkComponent ? &_chunkComponent->AllItems() : nullptr; }

bool FoodSpawner::IsCameraFarAway() const {
    // Without a getter or a local snake the camera counts as near, and new pieces keep their
    // normal look.
    SnakeController* local = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    return local && local->IsCameraFarAway();
}

void FoodSpawner::Dispose() {
    // Read before the fields are cleared. It keeps the log quiet when there was nothing to let go,
    // as on a second call or in the Dispose at the start of a first Construct.
    const bool active = _chunkComponent || _foodPiecePool || _updateToken != 0 || _routineStarted;
    // The round and the runner are asked for again and may be null by now, in which case there is
    // nothing to detach from.
    if (IUpdater* round = _updater.Get(); round && _updateToken != 0) round->OnUpdate().Remove(_updateToken);
    _updateToken = 0;
    if (IRoutineRunner* runner = _routineRunner.Get(); runner && _routineStarted) runner->StopRoutine(_respawnRoutine);
    _routineStarted = false;
    // Handlers are removed while the pieces still exist, before the pool is cleared. A piece
    // already destroyed gives null and is skipped; a zeroed token lets Listen subscribe the piece
    // afresh.
    for (const Made& made : _made) {
        if (FoodPiece* piece = made.piece.Get()) {
            piece->OnEaten.Unsubscribe(made.token);
            piece->_spawnerToken = 0;
            piece->_spawnedBySpawner = false;
        }
    }
    _made.clear();
    _gridData.Clear();
    if (_foodPiecePool) _foodPiecePool->Clear();
    _foodPiecePool.reset();
    // Respawns and candidates point into the grid's cells, so neither may outlast the grid they
    // came from.
    _respawns.clear();
    _candidates.clear();
    _outCount = 0;
    // From here SpawnFood and PrespawnFood return early and GetAllFood gives null until the next
    // Construct.
    _chunkComponent = nullptr;
    _locationController = nullptr;
    _localSnakeGetter = nullptr;
    _routineRunner = {};
    _updater = {};
    _prespawned = false;
    _poolWarm = false;
    _poolRanOut = false;
    if (active) engine::Log::Info("[FoodSpawner] disposed");
}

} // namespace game
