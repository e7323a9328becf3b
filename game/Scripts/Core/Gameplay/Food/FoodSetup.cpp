/*
 * Builds the food piece template in code and puts the food services into a game scene.
 * RegisterFood makes the asset types and the template known by name, so it has to run before
 * AddFoodToGameScene loads the assets. The scene then holds the same spawner and rendering manager
 * twice: the installer binds them in the container, and the lifetime object constructs and
 * disposes them. Neither owns them, and a pointer left null is skipped at each of these steps.
 */
#include "game/Scripts/Core/Gameplay/Food/FoodSetup.h"

#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectablesInstaller.h"
#include "game/Scripts/Core/Gameplay/Food/FoodPiece.h"
#include "game/Scripts/Core/Gameplay/Food/FoodRenderingManager.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* SPAWNER_ASSET = "Gameplay/Food/FoodSpawner";
constexpr const char* RENDERING_ASSET = "Gameplay/Food/FoodRenderingManager";
constexpr const char* SCALE_CONTROLLER_ASSET = "Gameplay/Collectables/CollectableScaleController";

engine::GameObject* Child(const char* name, engine::GameObject* parent, const engine::Vector3& position, const engine::Vector3& scale) {
    engine::GameObject* child = engine::GameObject::Create(name, parent->transform());
    child->SetLayer(SnakeLayers::FOOD);
    child->transform()->SetLocalPosition(position);
    child->transform()->SetLocalScale(scale);
    return child;
}

engine::MeshRenderer* Renderer(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh, const engine::Color& color) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    // One material for every piece: pieces differ only by per-renderer colour, so they draw instanced.
    renderer->SetMaterial(SnakeTemplates::SharedMaterial());
    renderer->SetColor("_BaseColor", color);
    return renderer;
}

template <typename T>
T* LoadAsset(const char* path) {
    // A missing file is named by the registry, which tells a loading level of it.
    return engine::AssetRegistry::Load<T>(path);
}

} // namespace

// Builds the food piece template, wiring the piece's own fields as its friend.
struct FoodSetup {
    static engine::GameObject* BuildFoodPiece(engine::Transform* parent);
};

// A piece: a sphere over a flat outline disc, with a flat shadow a little off to the side.
engine::GameObject* FoodSetup::BuildFoodPiece(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("FoodPiece", parent);
    root->SetLayer(SnakeLayers::FOOD);
    // The collider sits on the root, outside Visual, so the 0.6 scale that shrinks the drawn parts
    // does not shrink it.
    auto* collider = root->AddComponent<engine::SphereCollider>();
    auto* piece = root->AddComponent<FoodPiece>();
    piece->_collider = collider;
    engine::GameObject* visual = Child("Visual", root, {}, engine::Vector3::one() * 0.6f);
    engine::GameObject* model = Child("Model", visual, {}, engine::Vector3::one());
    piece->modelRenderer = Renderer(model, SnakeTemplates::SharedSphere(), {1.0f, 0.85f, 0.25f, 1.0f});
    // An extra node between Visual and the disc: outlineScalingObjects gets this transform, so the
    // outline can be resized without overwriting the disc's own flat 1.3 x 0.04 x 1.3 shape. A
    // uniform 1.5 here, the top of outlineScaleRange, makes the disc 1.95 wide within Visual.
    engine::GameObject* outlineScale = Child("OutlineScale", visual, {0.0f, -0.42f, 0.0f}, engine::Vector3::one());
    engine::GameObject* outline = Child("Outline", outlineScale, {}, {1.3f, 0.04f, 1.3f});
    piece->outlineRenderer = Renderer(outline, SnakeTemplates::SharedCylinder(), {0.35f, 0.25f, 0.1f, 1.0f});
    // Centred 0.06 lower than the outline, so the two flat discs do not share a plane.
    engine::GameObject* shadow = Child("Shadow", visual, {0.18f, -0.48f, -0.18f}, {1.1f, 0.02f, 1.1f});
    piece->shadowRenderer = Renderer(shadow, SnakeTemplates::SharedCylinder(), {0.0f, 0.0f, 0.0f, 0.45f});
    piece->allRenderers = {piece->modelRenderer, piece->outlineRenderer, piece->shadowRenderer};
    piece->outlineScalingObjects = {outlineScale->transform()};
    piece->fakeRotationAngle = {0.0f, 20.0f};
    piece->cameraDistanceRange = {15.0f, 60.0f};
    piece->outlineScaleRange = {1.0f, 1.5f};
    return root;
}

void FoodInstaller::InstallBindings(engine::DiContainer& container) {
    if (foodSpawner) container.BindInterfacesAndSelfTo<FoodSpawner, IFoodSpawner>().FromInstance(foodSpawner);
    else engine::Log::Error("[FoodInstaller] No food spawner; IFoodSpawner is not bound");
    // A null rendering manager is simply left unbound here, and the collectables are installed
    // either way.
    if (foodRenderingManager) container.Bind<FoodRenderingManager>().FromInstance(foodRenderingManager);
    container.Install<CollectablesInstaller>(scaleControllerConfig);
}

void FoodLifetime::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    // The spawner goes first, so its grid is already laid when the rendering manager's Construct
    // runs. The container supplies the arguments of both calls, so the bindings must be in place
    // by now.
    if (foodSpawner) container.Call(foodSpawner, &FoodSpawner::Construct);
    if (foodRenderingManager) container.Call(foodRenderingManager, &FoodRenderingManager::Construct);
}

void FoodLifetime::OnDestroy() {
    // The reverse of the construction order: the manager lets go while the spawner still has its
    // grid and pieces.
    if (foodRenderingManager) foodRenderingManager->Dispose();
    if (foodSpawner) foodSpawner->Dispose();
}

void RegisterFood() {
    engine::AssetRegistry::RegisterType<FoodSpawner>("FoodSpawner");
    engine::AssetRegistry::RegisterType<FoodRenderingManager>("FoodRenderingManager");
    // This key is also the default of the spawner's foodPieceTemplate; a spawner asset that names
    // another template does not use this one.
    engine::Prefab::Register(FoodSpawner::FOOD_PIECE_TEMPLATE, &FoodSetup::BuildFoodPiece);
    RegisterCollectables();
}

void AddFoodToGameScene(engine::GameObject* sceneContext) {
    if (!sceneContext) {
        engine::Log::Error("[FoodSetup] No scene context; the scene has no food");
        return;
    }
    auto* spawner = LoadAsset<FoodSpawner>(SPAWNER_ASSET);
    auto* rendering = LoadAsset<FoodRenderingManager>(RENDERING_ASSET);
    auto* installer = sceneContext->AddComponent<FoodInstaller>();
    // A failed load is passed on as null and dealt with in InstallBindings and FoodLifetime, so
    // one absent asset does not stop the others from being set up.
    installer->foodSpawner = spawner;
    installer->foodRenderingManager = rendering;
    installer->scaleControllerConfig = LoadAsset<CollectableScaleControllerConfig>(SCALE_CONTROLLER_ASSET);
    auto* lifetime = engine::GameObject::Create("Food")->AddComponent<FoodLifetime>();
    // These must be set before the scene is injected, because FoodLifetime skips Construct for a
    // pointer that is null at that moment.
    lifetime->foodSpawner = spawner;
    lifetime->foodRenderingManager = rendering;
}

} // namespace game
