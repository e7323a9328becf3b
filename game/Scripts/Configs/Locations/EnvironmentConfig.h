#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace engine {
class MaterialAsset;
}

namespace game {

// The look and size of an arena.
//   {"$type": "EnvironmentConfig", "locationSize": {"x": 90, "y": 90}, "groundExtraSize": 10,
//    "boundsHeight": 5, "boundsDepth": 1, "tileSizeInWorld": 20, "groundMaterial": {"$ref": "..."}}
class EnvironmentConfig : public engine::Asset {
public:
    // Width along x and depth along z of the playing field.
    engine::Vector2 locationSize{90.0f, 90.0f};
    // Ground beyond the walls, added to both sides' total.
    float groundExtraSize = 0.0f;
    float boundsHeight = 5.0f;
    float boundsDepth = 1.0f;
    // World units one repeat of the ground texture covers.
    float tileSizeInWorld = 20.0f;
    engine::MaterialAsset* groundMaterial = nullptr;

    // Sizes that are not above zero fail the load.
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
