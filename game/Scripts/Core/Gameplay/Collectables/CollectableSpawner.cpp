/*
 * Moves each pickup between three places: the pool, the in-play list and, when it is filed, a grid
 * cell. Construct has to run before Initialize, which needs the grid and the arena size;
 * Initialize then builds grid, pool and first pickups in that order. Spawn takes an instance from
 * the pool and makes sure its collected event is listened to. That event drives the rest of play:
 * the pickup leaves the list and the cell, goes back to the pool, and may trigger a replacement.
 * Cleanup undoes all of this and runs before every new Initialize.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"

#include "game/Components/Chunks/ChunkComponent.h"

#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace game {

CollectableSpawner::~CollectableSpawner() { Cleanup(); }

void CollectableSpawner::Construct(engine::Optional<LocationController> locationController, IChunkComponent<BaseCollectable>* chunkComponent,
                                   engine::Optional<CollectableScaleController> collectableScaleController) {
    _locationController = locationController.Get();
    _chunkComponent = chunkComponent;
    _collectableScaleController = collectableScaleController.Get();
    // The size is read once here, so a later change of the arena's size reaches the grid only
    // through another Construct.
    _locationSize = _locationController ? _locationController->LocationSize() : fallbackLocationSize;
}

void CollectableSpawner::Initialize(CollectableSpawnConfig* config) {
    // Runs before the config is replaced, because Cleanup lays the old grid again with the old
    // config's dimensions.
    Cleanup();
    _collectableConfig = config;
    _spawnedCollectablesCount = 0;
    if (!config || config->Template().empty() || !_chunkComponent) {
        engine::Log::Error("[CollectableSpawner] Cannot spawn: {0}", !config ? "no config" : !_chunkComponent ? "no chunk grid" : "the config names no template");
        return;
    }
    _chunkComponent->InitializeWithAmount(_locationSize, config->ChunksDimensions());
    const std::size_t cells = _chunkComponent->Chunks().size();
    // Rounded up before doubling: a share of 0.25 over 10 cells gives 2.5, so 3, so a pool of 6.
    const int poolSize = 2 * static_cast<int>(std::ceil(config->InitialChunksOccupyingPercentage() * static_cast<float>(cells)));
    _made.reserve(static_cast<std::size_t>(poolSize));
    _inPlay.reserve(static_cast<std::size_t>(poolSize));
    _emptyChunks.reserve(cells);
    // A respawn files a pickup in any empty cell: every cell has room for one, and the grid's
    // list for the pool, so filing allocates nothing during play.
    for (auto& chunk : _chunkComponent->Chunks()) chunk.Items.reserve(1);
    if (auto* grid = dynamic_cast<ChunkComponent<BaseCollectable>*>(_chunkComponent)) grid->allItems.reserve(static_cast<std::size_t>(poolSize));
    _collectablePool = std::make_unique<PoolComponent<BaseCollectable>>();
    engine::Transform* folder = nullptr;
    if (engine::Transform* parent = poolParent.Get()) {
        const std::string& name = config->Template();
        // Takes the part after the last slash: "Gameplay/Collectables/CoinPickup" gives
        // "CoinPickup_Pool". With no slash, npos + 1 wraps to 0 and the whole name is kept.
        folder = engine::GameObject::Create(name.substr(name.find_last_of('/') + 1) + "_Pool", parent)->transform();
    }
    _collectablePool->Initialize(config->Template(), poolSize, folder);
    if (_collectableScaleController) _collectableScaleController->Initialize(this);
    Prespawn();
}

bool CollectableSpawner::ReachedLimit() const {
    // The count only rises while a level runs; collecting does not lower it. With a cap of 30 and
    // 20 prespawned, ten replacements follow and then collected pickups stay gone.
    return _collectableConfig && _collectableConfig->LimitAmountPerRound() && _spawnedCollectablesCount >= _collectableConfig->MaxAmountPerRound();
}

void CollectableSpawner::Prespawn() {
    const std::size_t cells = _chunkComponent->Chunks().size();
    // A half rounds to the even neighbour, unlike the pool's rounding up: 2.5 cells prespawn 2
    // pickups.
    int count = static_cast<int>(engine::Mathf::RoundToEven(_collectableConfig->InitialChunksOccupyingPercentage() * static_cast<float>(cells)));
    if (_collectableConfig->LimitAmountPerRound()) count = std::min(count, _collectableConfig->MaxAmountPerRound());
    std::vector<Chunk*> candidates;
    candidates.reserve(cells);
    for (Chunk& chunk : _chunkComponent->Chunks()) candidates.push_back(&chunk);
    for (int i = 0; i < count; ++i) {
        if (candidates.empty() || ReachedLimit()) return;
        const std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())));
        Chunk* chunk = candidates[pick];
        // A picked cell leaves the candidates, so prespawning puts at most one pickup in a cell.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        SpawnInChunk(chunk);
    }
}

BaseCollectable* CollectableSpawner::Spawn(const engine::Vector3& position, bool addToChunk) {
    if (!_collectablePool) return nullptr;
    BaseCollectable* collectable = _collectablePool->Get();
    if (!collectable) return nullptr;
    collectable->Initialize(_collectableConfig);
    collectable->transform()->SetPosition(position);
    Listen(collectable);
    _inPlay.push_back(collectable);
    // SpawnInChunk passes false because it already knows the cell and files the pickup itself;
    // filing here too would enter it twice.
    if (addToChunk) _chunkComponent->AddItemToChunk(_chunkComponent->GetChunkByPosition(position), collectable);
    ++_spawnedCollectablesCount;
    return collectable;
}

BaseCollectable* CollectableSpawner::SpawnInChunk(Chunk* chunk) {
    if (!chunk) return nullptr;
    BaseCollectable* collectable = Spawn(_chunkComponent->GetRandomPositionInChunk(*chunk), false);
    if (collectable) _chunkComponent->AddItemToChunk(chunk, collectable);
    return collectable;
}

void CollectableSpawner::Listen(BaseCollectable* collectable) {
    // A pooled pickup comes through here each time it is handed out but keeps its first
    // subscription. A second one would run OnCollected twice for one collection, and the second
    // run could hit the same instance just after it was respawned.
    for (const Made& made : _made) {
        if (made.collectable.Get() == collectable) return;
    }
    const std::uint64_t token = collectable->OnCollected.Subscribe([this](BaseCollectable* collected) { OnCollected(collected); });
    _made.push_back({engine::Ref<BaseCollectable>(collectable), token});
}

void CollectableSpawner::OnCollected(BaseCollectable* collectable) {
    const auto found = std::find(_inPlay.begin(), _inPlay.end(), collectable);
    // A pickup that is not in play is ignored, so a repeated event neither returns it to the pool
    // twice nor spawns a second replacement.
    if (found == _inPlay.end()) return;
    _inPlay.erase(found);
    Chunk* chunk = nullptr;
    const bool registered = _chunkComponent && _chunkComponent->RemoveItemFromChunk(collectable, chunk);
    // Returned before the respawn below, so this instance is available again for the replacement.
    if (_collectablePool) _collectablePool->ReturnToPool(collectable);
    if (!registered || ReachedLimit()) return;
    // The collected pickup has already left its cell, so that cell can be chosen again.
    _chunkComponent->GetEmptyChunks(_emptyChunks);
    if (_emptyChunks.empty()) return;
    SpawnInChunk(_emptyChunks[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_emptyChunks.size())))]);
}

std::size_t CollectableSpawner::PoolSize() const {
    return _collectablePool ? _collectablePool->GetAvailableObjects().size() + _inPlay.size() : 0;
}

void CollectableSpawner::Dispose() {
    // Has to precede the clearing of the pointers, since it empties the grid. The destructor's
    // later Cleanup then finds no grid and leaves it alone.
    Cleanup();
    _chunkComponent = nullptr;
    _collectableScaleController = nullptr;
    _locationController = nullptr;
}

const std::vector<BaseCollectable*>& CollectableSpawner::GetAllCollectables() const { return _chunkComponent ? _chunkComponent->AllItems() : _none; }

void CollectableSpawner::Cleanup() {
    // Unsubscribes while the pickups still exist, before the pool is cleared; the handlers capture
    // this spawner and must not outlive it. Pickups already destroyed give null and are skipped.
    for (const Made& made : _made) {
        if (BaseCollectable* collectable = made.collectable.Get()) collectable->OnCollected.Unsubscribe(made.token);
    }
    _made.clear();
    _inPlay.clear();
    if (_collectablePool) _collectablePool->Clear();
    _collectablePool.reset();
    if (_chunkComponent && !_chunkComponent->Chunks().empty() && _collectableConfig) {
        // Lays the grid again, empty, so no cell keeps a destroyed pickup.
        _chunkComponent->InitializeWithAmount(_locationSize, _collectableConfig->ChunksDimensions());
    }
    _spawnedCollectablesCount = 0;
}

} // namespace game
