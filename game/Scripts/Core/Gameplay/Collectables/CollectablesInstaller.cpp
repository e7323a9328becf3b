/*
 * Prepares pickups for use in a scene: RegisterCollectables makes the config types and the coin
 * template known by name, and InstallBindings tells the container how to make the spawner and its
 * scale controller. The coin is built in code when its template is instantiated, so the
 * registration has to come before a spawn config's template path is used.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CollectablesInstaller.h"

#include "game/Scripts/Core/Gameplay/Collectables/CollectableCurrency.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

constexpr const char* COIN_PICKUP_TEMPLATE = "Gameplay/Collectables/CoinPickup";

// A coin standing on its edge, a little above the ground.
engine::GameObject* BuildCoinPickup(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("CoinPickup", parent);
    root->SetLayer(SnakeLayers::FOOD);
    // The collider sits on the root, above the Scale object, so scaling that child changes the
    // visible coin and not the pickup radius.
    root->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
    auto* coin = root->AddComponent<CollectableCurrency>();
    coin->collectEffect = FxEnum::CoinCollectingVFX;
    // A separate node between root and model lets the pickup's scale be set without overwriting
    // the model's own flattened proportions.
    engine::GameObject* scale = engine::GameObject::Create("Scale", root->transform());
    scale->SetLayer(SnakeLayers::FOOD);
    coin->scaleTransform = scale->transform();
    engine::GameObject* model = engine::GameObject::Create("Model", scale->transform());
    model->SetLayer(SnakeLayers::FOOD);
    model->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
    model->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    // Scale applies before rotation: the cylinder is first flattened to 0.15 along its own Y axis,
    // then the 90 degree turn about X brings that axis level.
    model->transform()->SetLocalScale({1.0f, 0.15f, 1.0f});
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(SnakeTemplates::SharedCylinder());
    renderer->SetMaterial(SnakeTemplates::SharedMaterial());
    renderer->SetColor("_BaseColor", {1.0f, 0.78f, 0.1f, 1.0f});
    return root;
}

} // namespace

void CollectablesInstaller::InstallBindings(engine::DiContainer& container) {
    // The lambda copies this pointer rather than capturing the installer, so it does not depend on
    // the installer's lifetime; the config itself must outlive later requests.
    const CollectableScaleControllerConfig* config = scaleControllerConfig;
    container.Bind<CollectableScaleController>()
        .FromMethod([config](engine::DiContainer& from) {
            auto* controller = new CollectableScaleController(config);
            // The factory makes the object with plain new, so its injected dependencies are
            // supplied by this explicit call to Construct.
            from.Call(controller, &CollectableScaleController::Construct);
            return controller;
        })
        .AsTransient();
    container.BindInterfacesAndSelfTo<CollectableSpawner, IGetSpawnedCollectables>().AsTransient();
}

void RegisterCollectables() {
    engine::AssetRegistry::RegisterType<CollectableSpawnConfig>("CollectableSpawnConfig");
    engine::AssetRegistry::RegisterType<CurrencySpawnConfig>("CurrencySpawnConfig");
    engine::AssetRegistry::RegisterType<CollectableScaleControllerConfig>("CollectableScaleControllerConfig");
    engine::Prefab::Register(COIN_PICKUP_TEMPLATE, &BuildCoinPickup);
}

} // namespace game
