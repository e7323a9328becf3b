#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace game {

class FoodPieceConfig;

// The model slots of a snake skin.
ENGINE_ENUM(SnakeSkinType, Unknown = 0, Head = 1, Body = 2, Tail = 3, TwoHeads = 4)

// One model slot of a skin: the model template (a catalogue reference) and its random variants.
// Until the skinned models come, a slot is drawn as a simple mesh in `color`.
struct SnakeSkinTypeConfig {
    SnakeSkinType type = SnakeSkinType::Unknown;
    std::string templateRef;
    bool hasRandomParts = false;
    std::vector<std::string> randomParts;
    engine::Color color = engine::Color::white();
    // The colour of the variant look (every few parts along the body).
    engine::Color randomColor = engine::Color::white();

    void Deserialize(const engine::AssetReader& reader);
};

// A snake's skin: its part models by slot, the food it sheds and the spacing of its parts.
//   {"$type": "SnakeSkinConfig", "_hash": "snake_green", "foodPieceConfig": {"$ref": "..."},
//    "skins": [{"type": "Head", "color": {...}}, ...], "piecesSpacing": 1}
// A skin without slots is refused at load.
class SnakeSkinConfig : public Skin {
public:
    FoodPieceConfig* foodPieceConfig = nullptr;
    std::vector<SnakeSkinTypeConfig> skins;
    float piecesSpacing = 1.0f;

    // The first slot of that type, or null.
    const SnakeSkinTypeConfig* GetSkin(SnakeSkinType type) const;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
