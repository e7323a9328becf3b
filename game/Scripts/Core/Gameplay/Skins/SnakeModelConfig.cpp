/*
 * Holds the shape values of one skin model and makes its meshes on demand. Deserialize fills and
 * checks the values; StageMesh and EyesMesh call SnakeModelFactory on first use and keep the
 * result, so a value changed later does not reach a mesh already made.
 */
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"

#include "game/Scripts/Core/Gameplay/Skins/SnakeModelFactory.h"

#include "engine/assets/AssetReader.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace game {

const std::shared_ptr<engine::Mesh>& SnakeModelConfig::StageMesh(int stage) const {
    // Stages out of range share the nearest slot: -1 gives 0 and 5 gives 2.
    const auto index = static_cast<std::size_t>(std::clamp(stage, 0, STAGE_COUNT - 1));
    if (!_stageMeshes[index]) _stageMeshes[index] = SnakeModelFactory::MakeStageMesh(*this, static_cast<int>(index));
    return _stageMeshes[index];
}

const std::shared_ptr<engine::Mesh>& SnakeModelConfig::EyesMesh() const {
    if (!_eyes && shape == SnakeModelShape::Head) _eyes = SnakeModelFactory::MakeEyesMesh(*this);
    return _eyes;
}

engine::Color SnakeModelConfig::StageColor(int stage) const {
    if (stageColors.empty()) return engine::Color::white();
    // With two colours, stage 2 clamps to index 1. The empty list has to be handled first, as its
    // upper bound would be -1.
    return stageColors[static_cast<std::size_t>(std::clamp(stage, 0, static_cast<int>(stageColors.size()) - 1))];
}

void SnakeModelConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("shape", shape);
    reader.Read("radius", radius);
    reader.Read("length", length);
    reader.Read("ridges", ridges);
    reader.Read("ridgeHeight", ridgeHeight);
    reader.Read("growth", growth);
    reader.Read("stageColors", stageColors);
    reader.Read("eyeColor", eyeColor);
    reader.Read("smoothness", smoothness);
    // The negated comparison also rejects NaN, which a test for radius <= 0 would let through.
    if (!(radius > 0.0f)) reader.Fail("radius", "must be above 0");
    if (!(length > 0.0f)) reader.Fail("length", "must be above 0");
    if (ridges < 0) reader.Fail("ridges", "must not be negative");
    if (stageColors.empty()) reader.Fail("stageColors", "is empty: a model needs a colour per stage");
}

} // namespace game
