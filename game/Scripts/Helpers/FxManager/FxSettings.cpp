/*
 * Loads the effect table that FXManager reads by position, so reordering the asset's entries
 * changes which effect each one describes.
 */
#include "game/Scripts/Helpers/FxManager/FxSettings.h"

#include "engine/assets/AssetReader.h"

namespace game {

void FxData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("template", template_);
    reader.Read("pooledByDefaultCount", pooledByDefaultCount);
}

void FxSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("fxDatas", fxDatas);
}

} // namespace game
