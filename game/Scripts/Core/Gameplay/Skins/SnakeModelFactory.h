#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace game {

class SnakeModelConfig;

// Builds skin models from their configuration assets and makes them instantiable by the asset
// catalogue. A model object reads:
//   <model>            SnakeBodyPartModel (and, for heads, the SnakeModelAnimator with "Eat")
//     Visual           the container of the stages
//       Stage0..2      Segment / Tail: a SkinnedMeshRenderer with blend shape 0 "Grow"
//                      Head: the eyes' MeshRenderer, with one child "Skin" carrying the
//                      SkinnedMeshRenderer
// Every instance of one model shares its meshes and every model shares one material (colours
// are per-renderer overrides), so a body of any length draws in a handful of instanced batches.
class SnakeModelFactory {
public:
    // Registers a prefab named `key` that builds the model asset at that path, when no prefab of
    // that name exists yet and the asset does; false when there is nothing to register.
    static bool EnsurePrefab(const std::string& key);
    // Builds the model under `parent`; null (logged) without a config.
    static engine::GameObject* Build(const SnakeModelConfig* config, const std::string& name, engine::Transform* parent);
    // The material every generated model draws with.
    static std::shared_ptr<engine::Material> SharedMaterial();
    // The lathed mesh of a stage (made anew; SnakeModelConfig caches it).
    static std::shared_ptr<engine::Mesh> MakeStageMesh(const SnakeModelConfig& config, int stage);
    static std::shared_ptr<engine::Mesh> MakeEyesMesh(const SnakeModelConfig& config);
};

} // namespace game
