/*
 * Loads a food piece's look on top of its base skin data.
 */
#include "game/Scripts/Configs/FoodPieceConfig.h"

namespace game {

void FoodPieceConfig::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.Read("color", color);
    reader.Read("outlineColor", outlineColor);
    reader.Read("shopPreviewTemplate", shopPreviewTemplate);
    // Must follow the reading of color: a fallback built earlier would carry the default colour.
    if (!reader.Read("gradient", gradient)) gradient = engine::Gradient::Solid(color);
}

} // namespace game
