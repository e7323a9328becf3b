#pragma once

#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/assets/PrefabReference.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace game {

// The look of a food piece (a shop food skin; every snake skin names the one it sheds). Until
// sprites come, a piece is a small sphere in `color` over a flat outline disc in `outlineColor`.
// `gradient` colours the eating effect of a swallowed piece; left out, it is `color` throughout.
//   {"$type": "FoodPieceConfig", "_hash": "food_default", "color": {"r": 1, "g": 0.8, "b": 0.2},
//    "gradient": {"colorKeys": [...], "alphaKeys": [...]}}
class FoodPieceConfig : public Skin {
public:
    engine::Color color{1.0f, 0.85f, 0.25f, 1.0f};
    engine::Color outlineColor{0.35f, 0.25f, 0.1f, 1.0f};
    engine::Gradient gradient = engine::Gradient::Solid(color);
    // The object the shop's preview shows for this food ("shopPreviewTemplate": {"$prefab": ...}).
    engine::PrefabReference shopPreviewTemplate;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
