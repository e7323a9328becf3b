/*
 * Loads an arena's sizes and ground material, then checks the field size and the tile size.
 */
#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/render/MaterialAsset.h"

namespace game {

void EnvironmentConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("locationSize", locationSize);
    reader.Read("groundExtraSize", groundExtraSize);
    reader.Read("boundsHeight", boundsHeight);
    reader.Read("boundsDepth", boundsDepth);
    reader.Read("tileSizeInWorld", tileSizeInWorld);
    reader.ReadRef("groundMaterial", groundMaterial);
    // Written as !(x > 0) rather than x <= 0 so that NaN fails too, since any ordered comparison
    // with NaN is false.
    if (!(locationSize.x > 0.0f) || !(locationSize.y > 0.0f)) reader.Fail("locationSize", "must be above zero on both axes");
    if (!(tileSizeInWorld > 0.0f)) reader.Fail("tileSizeInWorld", "must be above zero");
}

} // namespace game
