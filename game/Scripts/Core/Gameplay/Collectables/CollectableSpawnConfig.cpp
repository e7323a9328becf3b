/*
 * Reads pickup spawn tuning from assets and reports values outside their range. The currency
 * variant runs the base reader first, so the shared checks cover it too.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/PrefabReference.h"

namespace game {

void CollectableSpawnConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    engine::PrefabReference prefab;
    // Keeps just the prefab's name; without a template read, the earlier name stays.
    if (reader.Read("template", prefab)) templatePrefab = prefab.name;
    reader.Read("initialChunksOccupyingPercentage", initialChunksOccupyingPercentage);
    reader.Read("chunksDimensions", chunksDimensions);
    reader.Read("limitAmountPerRound", limitAmountPerRound);
    reader.Read("maxAmountPerRound", maxAmountPerRound);
    // Both ends are allowed. On a 20 by 20 grid, 0.2 means 80 of 400 cells.
    if (initialChunksOccupyingPercentage < 0.0f || initialChunksOccupyingPercentage > 1.0f) {
        reader.Fail("initialChunksOccupyingPercentage", "must lie in 0..1");
    }
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(chunksDimensions.x > 0.0f) || !(chunksDimensions.y > 0.0f)) reader.Fail("chunksDimensions", "must be above 0 on both axes");
    if (maxAmountPerRound < 0) reader.Fail("maxAmountPerRound", "must not be negative");
}

void CurrencySpawnConfig::Deserialize(const engine::AssetReader& reader) {
    CollectableSpawnConfig::Deserialize(reader);
    reader.ReadRef("currency", currency);
    reader.Read("currencyPerCollect", currencyPerCollect);
}

} // namespace game
