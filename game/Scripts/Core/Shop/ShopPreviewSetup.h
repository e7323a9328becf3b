#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace game {

class CategoryInstance;
class ShopPreviewManager;

// The shop preview's stages and camera.
//   {"$type": "ShopPreviewConfig", "snakeCategory": {"$ref": "Shop/Categories/SnakeSkins"},
//    "foodCategory": {"$ref": "Shop/Categories/FoodSkins"}, "stagePosition": {"x": 0, "y": 0, "z": 5000},
//    "viewHeight": 6, "snakeParts": 8, "partSpacing": 1, "pathRadius": {"x": 3, "y": 1.6}, "pathSpeed": 2,
//    "randomPartFrequency": 3, "backdropColor": {...}, "foodScale": 2.5}
class ShopPreviewConfig : public engine::Asset {
public:
    CategoryInstance* snakeCategory = nullptr;
    CategoryInstance* foodCategory = nullptr;
    // Far from everything else, so that no other camera sees the stages.
    engine::Vector3 stagePosition{0.0f, 0.0f, 5000.0f};
    // World units the preview window shows from its bottom to its top.
    float viewHeight = 6.0f;
    int snakeParts = 8;
    float partSpacing = 1.0f;
    // The half-axes of the oval the preview snake runs along (x across, y along the depth).
    engine::Vector2 pathRadius{3.0f, 1.6f};
    float pathSpeed = 2.0f;
    int randomPartFrequency = 3;
    engine::Color backdropColor{0.12f, 0.14f, 0.22f, 1.0f};
    float foodScale = 2.5f;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Builds the shop preview of the lobby: a snake stage (a preview snake whose parts follow the
// snake category's selection while running along an oval) and a food stage (the selected food's
// preview model), and the camera that shows them in the shop screen's preview window.
class ShopPreviewSetup {
public:
    static constexpr const char* CONFIG_PATH = "Shop/ShopPreview";
    static constexpr const char* FOOD_PREVIEW_PREFAB = "Shop/Preview/FoodPiece";

    // Registers the configuration type and the food preview template.
    static void Register();
    // Gives the manager its camera and one entry per stage; nothing without the configuration.
    static void Build(ShopPreviewManager& manager, engine::RectTransform* window);
};

} // namespace game
