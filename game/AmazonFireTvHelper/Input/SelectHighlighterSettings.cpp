/*
 * Fills the outline's look from asset data, after the base class has read its own part.
 */
#include "game/AmazonFireTvHelper/Input/SelectHighlighterSettings.h"

#include "engine/assets/AssetReader.h"

namespace game {

void SelectHighlighterSettings::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("edge", edge);
    reader.Read("pixelsPerUnit", pixelsPerUnit);
    reader.Read("color", color);
}

} // namespace game
