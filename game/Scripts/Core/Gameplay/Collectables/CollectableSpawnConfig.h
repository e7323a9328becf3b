#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

#include <string>

namespace game {

class Currency;

// How one kind of pickup is spread over the arena: the template cloned into the spawner's pool,
// the share of grid cells that get one at level start, the grid's cells per axis and an optional
// cap on the pickups made in one level.
//   {"$type": "CollectableSpawnConfig", "template": {"$prefab": "Gameplay/Collectables/CoinPickup"},
//    "initialChunksOccupyingPercentage": 0.2, "chunksDimensions": {"x": 20, "y": 20},
//    "limitAmountPerRound": false, "maxAmountPerRound": 100}
class CollectableSpawnConfig : public engine::Asset {
public:
    // The prefab name of the pickup template (its tree holds a BaseCollectable).
    std::string templatePrefab;
    // Share of the cells (0..1) that get a pickup at level start.
    float initialChunksOccupyingPercentage = 0.2f;
    // Cells along x and along z.
    engine::Vector2 chunksDimensions{20.0f, 20.0f};
    bool limitAmountPerRound = false;
    // Pickups a spawner may make in one level when limited.
    int maxAmountPerRound = 100;

    const std::string& Template() const { return templatePrefab; }
    float InitialChunksOccupyingPercentage() const { return initialChunksOccupyingPercentage; }
    const engine::Vector2& ChunksDimensions() const { return chunksDimensions; }
    bool LimitAmountPerRound() const { return limitAmountPerRound; }
    int MaxAmountPerRound() const { return maxAmountPerRound; }

    void Deserialize(const engine::AssetReader& reader) override;
};

// The spawn config of a currency pickup: which currency and how much one pickup is worth.
//   {"$type": "CurrencySpawnConfig", ..., "currency": {"$ref": "Currency/Coins"}, "currencyPerCollect": 5}
class CurrencySpawnConfig : public CollectableSpawnConfig {
public:
    Currency* currency = nullptr;
    int currencyPerCollect = 1;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
