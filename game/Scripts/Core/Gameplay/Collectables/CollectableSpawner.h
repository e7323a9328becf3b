#pragma once

#include "game/Components/Chunks/IChunkComponent.h"
#include "game/Components/Pool/PoolComponent.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"
#include "game/Scripts/Core/Gameplay/Collectables/IGetSpawnedCollectables.h"

#include "engine/core/Object.h"
#include "engine/di/IDisposable.h"
#include "engine/di/InjectArgs.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class CollectableScaleController;
class CollectableSpawnConfig;
class LocationController;

// Scatters one kind of pickup over the arena: at Initialize a share of the grid's cells get one
// pickup each; a collected pickup that was filed in a cell is replaced in a random empty cell;
// with a cap per level, no more than that many pickups are made in the level. The pickups come
// from a pool of twice the prespawn amount. Made by the container (one per pickup config) and
// set up by the level loop.
class CollectableSpawner : public IGetSpawnedCollectables, public engine::IDisposable {
public:
    // The arena's size when no location controller is bound.
    engine::Vector2 fallbackLocationSize{90.0f, 90.0f};
    // Where the pool's holder object goes (set before Initialize); without one it is a root of
    // the scene being built or the active scene, which at a level's start may not be the level's.
    engine::Ref<engine::Transform> poolParent;

    ~CollectableSpawner() override;

    // Injection: the arena (for its size), a grid of its own and its scale controller.
    void Construct(engine::Optional<LocationController> locationController, IChunkComponent<BaseCollectable>* chunkComponent,
                   engine::Optional<CollectableScaleController> collectableScaleController);
    // Lays the grid, makes the pool, binds the scale controller and prespawns; a null config, a
    // config without a template or a spawner without a grid is logged and spawns nothing.
    void Initialize(CollectableSpawnConfig* config);
    // Destroys every pickup with the pool and resets the count.
    void Cleanup();
    // Cleanup, then lets go of the grid and the scale controller (the container frees them).
    // Safe to call twice.
    void Dispose() override;

    const std::vector<BaseCollectable*>& GetSpawnedCollectables() const override { return _inPlay; }
    // The pickups filed in the grid.
    const std::vector<BaseCollectable*>& GetAllCollectables() const;
    // Pickups made in this level (prespawned and respawned).
    int SpawnedCount() const { return _spawnedCollectablesCount; }
    const engine::Vector2& LocationSize() const { return _locationSize; }
    IChunkComponent<BaseCollectable>* Grid() const { return _chunkComponent; }
    CollectableSpawnConfig* Config() const { return _collectableConfig; }
    // Instances in the pool in all (in play or waiting).
    std::size_t PoolSize() const;

private:
    using Chunk = ChunkData<BaseCollectable>;
    struct Made {
        engine::Ref<BaseCollectable> collectable;
        std::uint64_t token = 0;
    };

    bool ReachedLimit() const;
    void Prespawn();
    BaseCollectable* Spawn(const engine::Vector3& position, bool addToChunk);
    BaseCollectable* SpawnInChunk(Chunk* chunk);
    void Listen(BaseCollectable* collectable);
    void OnCollected(BaseCollectable* collectable);

    LocationController* _locationController = nullptr;
    IChunkComponent<BaseCollectable>* _chunkComponent = nullptr;
    std::unique_ptr<PoolComponent<BaseCollectable>> _collectablePool;
    engine::Vector2 _locationSize;
    CollectableSpawnConfig* _collectableConfig = nullptr;
    CollectableScaleController* _collectableScaleController = nullptr;
    int _spawnedCollectablesCount = 0;
    std::vector<Made> _made;
    std::vector<BaseCollectable*> _inPlay;
    std::vector<Chunk*> _emptyChunks;
    std::vector<BaseCollectable*> _none;
};

} // namespace game
