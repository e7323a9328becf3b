#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/math/Color.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class AssetReader;
class Mesh;
} // namespace engine

namespace game {

// The silhouettes the model generator knows: a head with eyes, a body segment and a tapered tail.
ENGINE_ENUM(SnakeModelShape, Head = 0, Segment = 1, Tail = 2)

// One skin model, generated when it is first instantiated: three evolution stages, each a
// lathed mesh around the part's forward axis whose ridges grow with the stage, with blend shape 0
// ("Grow") widening it inside the stage. Each skin slot's template names such an asset; the
// model factory registers it as a prefab under the asset's path.
//   {"$type": "SnakeModelConfig", "shape": "Segment", "radius": 0.52, "length": 1.2,
//    "ridges": 6, "ridgeHeight": 0.05, "growth": 0.18,
//    "stageColors": [{"r": 0.3, "g": 0.7, "b": 1}, {...}, {...}], "eyeColor": {...}}
class SnakeModelConfig : public engine::Asset {
public:
    static constexpr int STAGE_COUNT = 3;

    SnakeModelShape shape = SnakeModelShape::Segment;
    // Half the width of the part at its widest, in part units.
    float radius = 0.5f;
    // The length along the part's forward axis.
    float length = 1.0f;
    // Bumps around the outline (0: a smooth outline); their height grows by one step per stage.
    int ridges = 0;
    float ridgeHeight = 0.05f;
    // The widening that blend shape 0 adds at weight 100, as a share of the radius.
    float growth = 0.15f;
    std::vector<engine::Color> stageColors{engine::Color::white(), engine::Color::white(), engine::Color::white()};
    engine::Color eyeColor = engine::Color(0.05f, 0.05f, 0.08f, 1.0f);
    float smoothness = 0.45f;

    // The stage's mesh, generated once and shared by every instance of this model (so they batch).
    const std::shared_ptr<engine::Mesh>& StageMesh(int stage) const;
    // The eyes of a head, shared by every instance; null for other shapes.
    const std::shared_ptr<engine::Mesh>& EyesMesh() const;
    // The stage's colour (the last colour for stages beyond the list; white for an empty list).
    engine::Color StageColor(int stage) const;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    mutable std::array<std::shared_ptr<engine::Mesh>, STAGE_COUNT> _stageMeshes;
    mutable std::shared_ptr<engine::Mesh> _eyes;
};

} // namespace game
