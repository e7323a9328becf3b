#include "game/Scripts/Configs/SnakeSkinConfig.h"

#include "game/Scripts/Configs/FoodPieceConfig.h"

namespace game {

void SnakeSkinTypeConfig::Deserialize(const engine::AssetReader& reader) {
    reader.Read("type", type);
    reader.Read("template", templateRef);
    reader.Read("hasRandomParts", hasRandomParts);
    reader.Read("randomParts", randomParts);
    reader.Read("color", color);
    randomColor = color;
    reader.Read("randomColor", randomColor);
}

const SnakeSkinTypeConfig* SnakeSkinConfig::GetSkin(SnakeSkinType type) const {
    for (const SnakeSkinTypeConfig& skin : skins) {
        if (skin.type == type) return &skin;
    }
    return nullptr;
}

void SnakeSkinConfig::Deserialize(const engine::AssetReader& reader) {
    Skin::Deserialize(reader);
    reader.ReadRef("foodPieceConfig", foodPieceConfig);
    reader.Read("skins", skins);
    reader.Read("piecesSpacing", piecesSpacing);
    if (skins.empty()) reader.Fail("skins", "is empty: a snake skin needs at least one part slot");
    if (!(piecesSpacing > 0.0f)) reader.Fail("piecesSpacing", "must be above 0");
}

} // namespace game
