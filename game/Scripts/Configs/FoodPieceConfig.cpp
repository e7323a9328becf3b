#include "game/Scripts/Configs/FoodPieceConfig.h"

namespace game {

void FoodPieceConfig::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.Read("color", color);
}

} // namespace game
