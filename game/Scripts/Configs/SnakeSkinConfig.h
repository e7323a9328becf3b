#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/AssetReference.h"
#include "engine/core/EnumNames.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class FoodPieceConfig;

// The model slots of a snake skin.
ENGINE_ENUM(SnakeSkinType, Unknown = 0, Head = 1, Body = 2, Tail = 3, TwoHeads = 4)

// One model slot of a skin: the model template (a catalogue reference) and its random variants.
struct SnakeSkinTypeConfig {
    SnakeSkinType type = SnakeSkinType::Unknown;
    engine::AssetReference template_;
    bool hasRandomParts = false;
    std::vector<engine::AssetReference> randomParts;

    void Deserialize(const engine::AssetReader& reader);
};

// A snake's skin: its part models by slot, the food it sheds and the spacing of its parts. A
// slot's template names a model asset (SnakeModelConfig), which becomes instantiable by the asset
// catalogue when the skin loads.
//   {"$type": "SnakeSkinConfig", "_hash": "snake_green", "foodPieceConfig": {"$ref": "..."},
//    "skins": [{"type": "Head", "template": {"$ref": "Gameplay/Snake/Models/MossHead"}}, ...],
//    "piecesSpacing": 1}
// A skin without slots, or a slot without a template, is refused at load.
class SnakeSkinConfig : public Skin {
public:
    using LoadedCallback = std::function<void(engine::GameObject*)>;

    FoodPieceConfig* foodPieceConfig = nullptr;
    std::vector<SnakeSkinTypeConfig> skins;
    float piecesSpacing = 1.0f;

    // The first slot of that type, or null.
    const SnakeSkinTypeConfig* GetSkin(SnakeSkinType type) const;
    // Instantiates the slot's model (a random variant when asked and the slot has some) under
    // `parent` through the asset catalogue; onLoaded gets the object on a later frame, or null
    // when it could not be made. False (logged, no call) when the skin has no slot of that type.
    bool Instantiate(SnakeSkinType type, LoadedCallback onLoaded, engine::Transform* parent, bool randomPart);
    // Releases an object that Instantiate made.
    void ReleaseInstance(engine::GameObject* instance);

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
