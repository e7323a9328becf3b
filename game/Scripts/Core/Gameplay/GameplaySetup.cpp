/*
 * Builds the scenes that contain snakes out of code and assets. One function runs ahead of the
 * scenes and makes the config types known to the asset registry; the two scene functions then load
 * such configs by path, create the objects and hand the configs over by setting public fields on
 * the new components. Both scene functions add their installers to the given context object,
 * create the snake side of the scene, and end with the shared camera, effects and sun. Neither
 * looks for the results of an earlier run, so a second call on the same scene would add a second
 * set.
 */
#include "game/Scripts/Core/Gameplay/GameplaySetup.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/UpdaterInstaller.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/FoodPieceConfig.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Configs/SnakeTemplateConfig.h"
#include "game/Scripts/Configs/SpeedCalculatorConfigs.h"
#include "game/Scripts/Core/Gameplay/Arena/ArenaSetup.h"
#include "game/Scripts/Core/Gameplay/Boosters/BoostersSetup.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Food/FoodSetup.h"
#include "game/Scripts/Core/Gameplay/Food/IFoodSpawner.h"
#include "game/Scripts/Core/Gameplay/Installers/SnakeInstaller.h"
#include "game/Scripts/Core/Gameplay/Skins/SnakeModelConfig.h"
#include "game/Scripts/Core/Gameplay/Camera/FollowCamera.h"
#include "game/Scripts/Core/Gameplay/Camera/SnakeCamera.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionsSetup.h"
#include "game/Scripts/Core/Gameplay/UI/SnakeUI.h"
#include "game/Scripts/Helpers/FxManager/FXManager.h"
#include "game/Scripts/Core/Gameplay/Snake/LobbySnakeManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeLayers.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeSpawner.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeTemplates.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerSetup.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/di/DiContainer.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Prefab.h"

namespace game {

namespace {

// Callers that read a field of the result test it for null first, so with no asset the receiving
// component keeps its own defaults.
template <typename T>
T* LoadAsset(const char* path) {
    // A missing file is named by the registry, which tells a loading level of it.
    return engine::AssetRegistry::Load<T>(path);
}

} // namespace

// Config types used across the gameplay are registered by name right here, while evolutions,
// boosters, arena, food and the snakes manager bring their own registration functions. A new
// config type needs an entry in one of these places.
void RegisterGameplay() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<FoodPieceConfig>("FoodPieceConfig");
    AssetRegistry::RegisterType<SnakeSkinConfig>("SnakeSkinConfig");
    AssetRegistry::RegisterType<SnakeModelConfig>("SnakeModelConfig");
    AssetRegistry::RegisterType<SnakeCameraConfig>("SnakeCameraConfig");
    AssetRegistry::RegisterType<SnakeLabelConfig>("SnakeLabelConfig");
    AssetRegistry::RegisterType<SnakeTemplateConfig>("SnakeTemplateConfig");
    AssetRegistry::RegisterType<SnakeSpawnerConfig>("SnakeSpawnerConfig");
    AssetRegistry::RegisterType<SnakeInstallerConfig>("SnakeInstallerConfig");
    RegisterSnakesManager();
    AssetRegistry::RegisterType<ScaleToSpeedConfig>("ScaleToSpeedConfig");
    AssetRegistry::RegisterType<NutritionToSpeedConfig>("NutritionToSpeedConfig");
    AssetRegistry::RegisterType<NearbyEnemySpeedConfig>("NearbyEnemySpeedConfig");
    AssetRegistry::RegisterType<BoosterSpeedConfig>("BoosterSpeedConfig");
    AssetRegistry::RegisterType<LegsSpeedCalculatorConfig>("LegsSpeedCalculatorConfig");
    AssetRegistry::RegisterType<DistanceSpeedCalculatorConfig>("DistanceSpeedCalculatorConfig");
    RegisterEvolutions();
    RegisterBoosters();
    SnakeTemplates::Register();
    RegisterArena();
    RegisterFood();
}

// Creates a fresh camera and sun on every call without searching for existing ones, so it belongs
// once in a scene. Both scene functions call it last.
void AddCameraAndLight() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MAIN_CAMERA_TAG);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFarClipPlane(200.0f);
    // The camera stands 26 up and 14 back. The angle from there down to the origin is atan(26 /
    // 14), about 61.7 degrees, so the pitch of 62 points it almost exactly at the world origin.
    // Change height, distance and pitch together to keep that aim.
    cameraObject->transform()->SetPosition({0.0f, 26.0f, -14.0f});
    cameraObject->transform()->SetEulerAngles({62.0f, 0.0f, 0.0f});
    cameraObject->AddComponent<CameraBrain>();
    // The effects prefab is optional: testing for it first lets a scene be built without one, and
    // SnakeHead in turn checks the manager instance for null before it spawns an effect.
    if (engine::Prefab::Exists(FXManager::FXManagerPath)) engine::Prefab::Instantiate(FXManager::FXManagerPath);
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun->AddComponent<engine::Light>();
}

// The order follows the data: the installers go onto the context first, then the spawner is
// created and filled, and then the snakes manager receives that finished spawner. Without a
// context nothing at all is created, not even the camera.
void AddSnakesToGameScene(engine::GameObject* sceneContext) {
    if (!sceneContext) return;
    SnakeLayers::Apply();
    AddFoodToGameScene(sceneContext);
    // The context may already carry an updater installer, so it is added just when absent. The
    // snake installer below has no such test.
    if (!sceneContext->GetComponent<UpdaterInstaller>()) sceneContext->AddComponent<UpdaterInstaller>();
    auto* snakeInstaller = sceneContext->AddComponent<GameplaySnakeInstaller>();
    if (auto* installerConfig = LoadAsset<SnakeInstallerConfig>("Gameplay/Snake/SnakeInstaller")) snakeInstaller->aiMovingParameters = installerConfig->aiMovingParameters;


    engine::GameObject* spawnerObject = engine::GameObject::Create("SnakeSpawner");
    engine::GameObject* container = engine::GameObject::Create("Snakes");
    auto* spawner = spawnerObject->AddComponent<SnakeSpawner>();
    spawner->config = LoadAsset<SnakeSpawnerConfig>("Gameplay/Snake/SnakeSpawner");
    // Snakes get a parent object of their own, separate from the spawner's object, so the spawner
    // must be given its transform.
    spawner->snakeContainer = container->transform();
    AddSnakesManagerToGameScene(sceneContext, spawner);
    AddCameraAndLight();
}

// Unlike the game scene, this builds one snake directly from a template, with no spawner, and
// gives it to a manager object. The snake has to exist before the manager, which takes the
// controller from the snake's root object.
engine::GameObject* AddSnakesToLobby(engine::GameObject* sceneContext) {
    if (!sceneContext) return nullptr;
    SnakeLayers::Apply();
    auto* snakeInstaller = sceneContext->AddComponent<LobbySnakeInstaller>();
    if (auto* installerConfig = LoadAsset<SnakeInstallerConfig>("Gameplay/Snake/SnakeInstaller")) snakeInstaller->aiMovingParameters = installerConfig->aiMovingParameters;
    engine::GameObject* snake = SnakeTemplates::BuildSnake("LobbySnake", LoadAsset<SnakeTemplateConfig>("Gameplay/Snake/LobbySnake"), nullptr,
                                                           SnakeTemplates::CameraRig::Follow);
    engine::GameObject* managerObject = engine::GameObject::Create("LobbySnakeManager");
    auto* manager = managerObject->AddComponent<LobbySnakeManager>();
    manager->snake = snake->GetComponent<SnakeController>();
    manager->snakeSkinCategory = LoadAsset<CategoryInstance>("Shop/Categories/SnakeSkins");
    // No spawner is created here; its config is read just to borrow a skin for the lobby snake.
    if (auto* spawnerConfig = LoadAsset<SnakeSpawnerConfig>("Gameplay/Snake/SnakeSpawner")) {
        // front() on an empty vector is undefined, hence the test. With an empty list the
        // manager's fallbackSkin stays as it was.
        if (!spawnerConfig->fallbackBotSkins.empty()) manager->fallbackSkin = spawnerConfig->fallbackBotSkins.front();
    }
    AddCameraAndLight();
    return snake;
}

} // namespace game
