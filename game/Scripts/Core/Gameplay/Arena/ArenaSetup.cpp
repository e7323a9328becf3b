/*
 * Builds the arena's objects in code and connects them, but gives them no final size. The ground
 * and an empty parent for the walls are created first, then handed to the location controller,
 * which sizes the ground and fills the parent from the wall template when it is injected. The same
 * controller goes to an installer on the scene context, so the container can supply it to others.
 * Meshes and the fallback wall material are shared through weak caches.
 */
#include "game/Scripts/Core/Gameplay/Arena/ArenaSetup.h"

#include "game/Scripts/Configs/Locations/EnvironmentConfig.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationBound.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Arena/SceneReferences.h"
#include "game/Scripts/Core/Gameplay/Installers/GameplayInstaller.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* BOUND_TEMPLATE = "Gameplay/Arena/Bound";
constexpr const char* BOUND_MATERIAL = "Gameplay/Arena/BoundMaterial";
constexpr const char* CONTROLLER_CONFIG = "Gameplay/Arena/LocationController";

// Returns the cached resource while someone still holds it and makes a new one otherwise. The
// cache is weak, so it does not keep the resource alive: when the last renderer using it goes, it
// is freed, and the next call runs `make` again.
template <typename Resource, typename Make>
std::shared_ptr<Resource> Shared(std::weak_ptr<Resource>& cache, Make make) {
    std::shared_ptr<Resource> resource = cache.lock();
    if (!resource) {
        resource = make();
        cache = resource;
    }
    return resource;
}

// Prefers the material asset. If it is absent or does not load, the walls share one plain material
// instead of creating one each.
std::shared_ptr<engine::Material> BoundMaterial() {
    if (engine::AssetRegistry::Exists(BOUND_MATERIAL)) {
        if (auto* asset = engine::AssetRegistry::Load<engine::MaterialAsset>(BOUND_MATERIAL)) return asset->material();
    }
    static std::weak_ptr<engine::Material> cache;
    return Shared(cache, [] { return std::make_shared<engine::Material>(); });
}

// A wall: a unit box on the obstacle layer that heads bounce off.
engine::GameObject* BuildBound(engine::Transform* parent) {
    engine::GameObject* bound = engine::GameObject::Create("Bound", parent);
    bound->SetLayer(SnakeLayers::OBSTACLE);
    auto* renderer = bound->AddComponent<engine::MeshRenderer>();
    // Static, so all walls use one mesh; a local cache would be empty on each call and build a new
    // box per wall.
    static std::weak_ptr<engine::Mesh> box;
    renderer->SetMesh(Shared(box, [] { return engine::Mesh::Box(); }));
    renderer->SetMaterial(BoundMaterial());
    bound->AddComponent<engine::BoxCollider>();
    bound->AddComponent<LocationBound>();
    return bound;
}

// The ground takes part in no contact; ray casts still find it.
void ApplyGroundLayer() {
    engine::LayerMask::SetLayerName(LocationController::GROUND_LAYER, "Ground");
    // Covers all 32 physics layers, the ground's own included. The setting belongs to the physics
    // world and not to this arena, and setting it again for the next scene changes nothing.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(LocationController::GROUND_LAYER, layer, true);
}

} // namespace

// The wall template must be registered before a controller is injected, because that is when it
// instantiates the walls by name.
void RegisterArena() {
    engine::AssetRegistry::RegisterType<engine::MaterialAsset>("MaterialAsset");
    engine::AssetRegistry::RegisterType<EnvironmentConfig>("EnvironmentConfig");
    engine::AssetRegistry::RegisterType<LocationControllerConfig>("LocationControllerConfig");
    engine::Prefab::Register(BOUND_TEMPLATE, &BuildBound);
}

LocationController* AddArenaToGameScene(engine::GameObject* sceneContext) {
    if (!sceneContext) {
        engine::Log::Error("[ArenaSetup] No scene context; the scene has no arena");
        return nullptr;
    }
    ApplyGroundLayer();
    // A missing config is not fatal: the arena is still built and returned, with the standard wall
    // template and no location index to follow.
    LocationControllerConfig* config = nullptr;
    if (engine::AssetRegistry::Exists(CONTROLLER_CONFIG)) config = engine::AssetRegistry::Load<LocationControllerConfig>(CONTROLLER_CONFIG);
    else engine::Log::Error("[ArenaSetup] The asset '{0}' is missing; the arena has the default size", CONTROLLER_CONFIG);

    engine::GameObject* arena = engine::GameObject::Create("Location");
    engine::GameObject* ground = engine::GameObject::Create("Ground", arena->transform());
    ground->SetLayer(LocationController::GROUND_LAYER);
    ground->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f}); // the quad faces up
    auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
    static std::weak_ptr<engine::Mesh> quad;
    groundRenderer->SetMesh(Shared(quad, [] { return engine::Mesh::Quad(); }));
    // Left at its initial size here; the controller sets size and centre together with the
    // ground's scale, so that the two agree.
    auto* groundCollider = ground->AddComponent<engine::BoxCollider>();
    // Stays empty until the controller's first set-up puts the walls in.
    engine::GameObject* bounds = engine::GameObject::Create("Bounds", arena->transform());

    auto* controller = arena->AddComponent<LocationController>();
    controller->groundCollider = groundCollider;
    controller->boundsContainer = bounds->transform();
    // Set before the config is read, so an empty template name in the config leaves this one in
    // place instead of giving an arena without walls.
    controller->boundsTemplate = BOUND_TEMPLATE;
    if (config) {
        controller->locationIndex = config->locationIndex;
        if (!config->boundsTemplate.empty()) controller->boundsTemplate = config->boundsTemplate;
        controller->useCustomSize = config->useCustomSize;
        controller->customSize = config->customSize;
    }
    // Refers to the same wall parent and ground collider as the controller, so both see the same
    // objects.
    auto* references = arena->AddComponent<SceneReferences>();
    references->boundsContainer = bounds->transform();
    references->groundCollider = groundCollider;

    auto* installer = sceneContext->AddComponent<GameplayInstaller>();
    installer->locationController = controller;
    installer->sceneReferences = references;
    // Null without a config; the controller is still handed to the installer.
    installer->locations = config ? config->locations : nullptr;
    return controller;
}

} // namespace game
