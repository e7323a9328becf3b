/*
 * Generates skin models in code: meshes swept around the z axis and the object tree that carries
 * them. EnsurePrefab registers a builder under an asset's key; on instantiation the builder loads
 * the config and Build assembles the objects. Build takes its meshes from the config, which calls
 * back into MakeStageMesh and MakeEyesMesh the first time. The tree's layout must match what
 * SnakeBodyPartModel searches for, since that component finds the stages by structure and not by
 * name.
 */
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelFactory.h"

#include "game/Scripts/Core/Gameplay/Skins/SnakeBodyPartModel.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelAnimator.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr int RINGS = 10;
// The columns around the outline also limit the ridges: 18 samples can show at most 9 bumps, and
// with 18 ridges every sample would fall on a crest and the outline would look smooth.
constexpr int SIDES = 18;
// Every model is a little lower than wide, as a snake lies on the ground.
constexpr float FLATTEN = 0.85f;

// The outline's radius at u (0 the back end, 1 the front end), before ridges.
float Profile(SnakeModelShape shape, float u) {
    // t runs from -1 to 1, so round is 0 at both ends and the mesh closes there. A tail at u =
    // 0.25 has t = -0.5 and round = 0.866, which gives 0.866 * 0.475 = 0.41.
    const float t = 2.0f * u - 1.0f;
    const float round = std::sqrt(std::max(0.0f, 1.0f - t * t));
    switch (shape) {
    case SnakeModelShape::Head: return round * (0.9f + 0.1f * (1.0f - u)); // fuller behind the snout
    case SnakeModelShape::Tail: return round * (0.3f + 0.7f * u);          // thins towards the tip
    case SnakeModelShape::Segment: break;
    }
    return round;
}

// Turns every triangle so that its corners run clockwise seen from outside (away from the axis).
void OrientOutwards(const std::vector<engine::Vector3>& vertices, std::vector<std::uint32_t>& triangles) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const engine::Vector3& a = vertices[triangles[i]];
        const engine::Vector3& b = vertices[triangles[i + 1]];
        const engine::Vector3& c = vertices[triangles[i + 2]];
        const engine::Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        const engine::Vector3 outward{centre.x, centre.y, 0.0f};
        const engine::Vector3 face = engine::Vector3::Cross(b - a, c - a);
        // At the closed ends the outline is along the axis: judge by the axial direction there.
        const engine::Vector3 reference = outward.SqrMagnitude() > 1e-6f ? outward : engine::Vector3{0.0f, 0.0f, centre.z};
        // A negative dot product means that the face points towards the axis. Swapping two corners
        // flips it, so the caller need not care about their order.
        if (engine::Vector3::Dot(face, reference) < 0.0f) std::swap(triangles[i + 1], triangles[i + 2]);
    }
}

} // namespace

std::shared_ptr<engine::Mesh> SnakeModelFactory::MakeStageMesh(const SnakeModelConfig& config, int stage) {
    // Stages 0, 1 and 2 get 1, 1.05 and 1.1 times the radius. The ridge is a share of the local
    // radius: a ridgeHeight of 0.05 gives 0.05, 0.1 and 0.15.
    const float stageRadius = config.radius * (1.0f + 0.05f * static_cast<float>(stage));
    const float ridge = config.ridges > 0 ? config.ridgeHeight * static_cast<float>(stage + 1) : 0.0f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uv;
    std::vector<engine::Vector3> grow;
    for (int ring = 0; ring <= RINGS; ++ring) {
        const float u = static_cast<float>(ring) / static_cast<float>(RINGS);
        const float z = (u - 0.5f) * config.length;
        const float r = stageRadius * Profile(config.shape, u);
        // The last column repeats the first one's position with a texture coordinate of 1 instead
        // of 0; without it the texture would run backwards across the seam. This makes 11 * 19 =
        // 209 vertices.
        for (int side = 0; side <= SIDES; ++side) {
            const float phi = 2.0f * PI * static_cast<float>(side) / static_cast<float>(SIDES);
            const float bumps = 1.0f + ridge * std::cos(static_cast<float>(config.ridges) * phi);
            const engine::Vector3 radial{std::cos(phi), std::sin(phi) * FLATTEN, 0.0f};
            vertices.push_back(engine::Vector3{radial.x * r * bumps, radial.y * r * bumps, z});
            // One offset per vertex, pushed in the same order, as the blend shape pairs them by
            // index. The bumps are left out, so the ridges do not rise with the weight. With
            // radius 0.52 and growth 0.18, the middle of a stage 0 segment gains 0.0936 on each
            // side.
            grow.push_back(radial * (r * config.growth));
            uv.emplace_back(static_cast<float>(side) / static_cast<float>(SIDES), u);
        }
    }
    std::vector<std::uint32_t> triangles;
    const auto stride = static_cast<std::uint32_t>(SIDES + 1);
    for (std::uint32_t ring = 0; ring < static_cast<std::uint32_t>(RINGS); ++ring) {
        for (std::uint32_t side = 0; side < static_cast<std::uint32_t>(SIDES); ++side) {
            // Corners a and b lie on this ring, c and d on the next. Ring 1, side 2 gives a = 21,
            // b = 22, c = 40 and d = 41.
            const std::uint32_t a = ring * stride + side;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = a + stride;
            const std::uint32_t d = c + 1;
            // Quads at the closed ends collapse to triangles; keep only faces with an area.
            const std::uint32_t quad[6] = {a, c, b, b, c, d};
            for (int t = 0; t < 6; t += 3) {
                const engine::Vector3 face = engine::Vector3::Cross(vertices[quad[t + 1]] - vertices[quad[t]], vertices[quad[t + 2]] - vertices[quad[t]]);
                if (face.SqrMagnitude() < 1e-12f) continue;
                triangles.insert(triangles.end(), {quad[t], quad[t + 1], quad[t + 2]});
            }
        }
    }
    // Must come before the arrays are moved into the mesh and before RecalculateNormals, since a
    // face's winding decides which way its normal points.
    OrientOutwards(vertices, triangles);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(config.path() + " stage " + std::to_string(stage));
    mesh->SetGeometry(std::move(vertices), {}, std::move(uv), std::move(triangles));
    mesh->RecalculateNormals();
    mesh->AddBlendShape(engine::BlendShape{"Grow", std::move(grow), {}});
    return mesh;
}

std::shared_ptr<engine::Mesh> SnakeModelFactory::MakeEyesMesh(const SnakeModelConfig& config) {
    const std::shared_ptr<engine::Mesh> ball = engine::Mesh::Sphere(8, 6);
    const float size = config.radius * 0.38f;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (float side : {-1.0f, 1.0f}) {
        // With radius 0.5 and length 1 the eyes sit at x = -0.25 and 0.25, y = 0.275 and z = 0.22,
        // and the ball is scaled by 0.19.
        const engine::Vector3 centre{side * config.radius * 0.5f, config.radius * 0.55f, config.length * 0.22f};
        // The second ball's indices must skip the first ball's vertices, or both sets of triangles
        // would draw the same eye.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (std::size_t i = 0; i < ball->vertices().size(); ++i) {
            vertices.push_back(centre + ball->vertices()[i] * size);
            normals.push_back(ball->normals()[i]);
            uv.push_back(ball->uv()[i]);
        }
        for (std::uint32_t index : ball->triangles()) triangles.push_back(first + index);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetName(config.path() + " eyes");
    mesh->SetGeometry(std::move(vertices), std::move(normals), std::move(uv), std::move(triangles));
    return mesh;
}

std::shared_ptr<engine::Material> SnakeModelFactory::SharedMaterial() {
    // The weak pointer does not keep the material alive: it goes when its last user lets go, and
    // the next call makes a new one. A value set on it shows on every model that uses it, so a
    // model's own colour and smoothness belong on its renderers.
    static std::weak_ptr<engine::Material> cache;
    std::shared_ptr<engine::Material> material = cache.lock();
    if (!material) {
        material = std::make_shared<engine::Material>();
        material->SetFloat("_Smoothness", 0.45f);
        cache = material;
    }
    return material;
}

engine::GameObject* SnakeModelFactory::Build(const SnakeModelConfig* config, const std::string& name, engine::Transform* parent) {
    if (!config) {
        engine::Log::Error("[SnakeModelFactory] No model config for '{0}'", name);
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    root->SetLayer(parent ? parent->gameObject()->layer() : 0);
    engine::GameObject* visual = engine::GameObject::Create("Visual", root->transform());
    visual->SetLayer(root->layer());
    const std::shared_ptr<engine::Material> material = SharedMaterial();
    for (int stage = 0; stage < SnakeModelConfig::STAGE_COUNT; ++stage) {
        engine::GameObject* stageObject = engine::GameObject::Create("Stage" + std::to_string(stage), visual->transform());
        stageObject->SetLayer(root->layer());
        engine::GameObject* skinObject = stageObject;
        // The eyes' renderer on each stage object is also what lets GetContainer count three under
        // Visual; without it the search would go on down into Stage0.
        if (config->shape == SnakeModelShape::Head) {
            // A head's stage: its eyes on the stage object, the skin one level below.
            auto* eyes = stageObject->AddComponent<engine::MeshRenderer>();
            eyes->SetMesh(config->EyesMesh());
            eyes->SetMaterial(material);
            eyes->SetColor("_BaseColor", config->eyeColor);
            eyes->SetFloat("_Smoothness", 0.9f);
            skinObject = engine::GameObject::Create("Skin", stageObject->transform());
            skinObject->SetLayer(root->layer());
        }
        auto* skin = skinObject->AddComponent<engine::SkinnedMeshRenderer>();
        skin->SetMesh(config->StageMesh(stage));
        skin->SetMaterial(material);
        skin->SetColor("_BaseColor", config->StageColor(stage));
        skin->SetFloat("_Smoothness", config->smoothness);
    }
    // Build hides no stage itself; that happens in SnakeBodyPartModel::Initialize, which the skin
    // listener calls once it has the model.
    root->AddComponent<SnakeBodyPartModel>();
    if (config->shape == SnakeModelShape::Head) {
        auto* animator = root->AddComponent<SnakeModelAnimator>();
        animator->animatedTransform = visual->transform();
    }
    return root;
}

bool SnakeModelFactory::EnsurePrefab(const std::string& key) {
    if (key.empty() || engine::Prefab::Exists(key) || !engine::AssetRegistry::Exists(key)) return false;
    // The key is captured by value because the builder outlives this call. The asset is loaded
    // only on instantiation, and a null config goes on to Build, which logs it and returns null.
    engine::Prefab::Register(key, [key](engine::Transform* parent) -> engine::GameObject* {
        auto* config = engine::AssetRegistry::Load<SnakeModelConfig>(key);
        return Build(config, config ? config->name() : key, parent);
    });
    return true;
}

} // namespace game
