/*
 * Builds the game's scenes in code: a builder creates the root objects and passes them to the
 * setup functions of the features, which fill them. RegisterGameScenes gives the engine one
 * builder per scene name, and the objects come into being when that builder is called. The boot
 * scene also creates the project-wide container and takes its asset references from a
 * BootSceneConfig, while the other four start from a shared helper that makes a bare SceneContext.
 */
#include "game/Scenes/GameScenes.h"

#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRegistration.h"
#include "game/Components/BattlePass/PassInstaller.h"
#include "game/Components/GameLoop/GameLoopSetup.h"
#include "game/Components/IapShop/IapShopInstaller.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/IapShopTemplates.h"
#include "game/Components/OnScreenPointer/OnScreenPointerSetup.h"
#include "game/Components/SimpleNicknames/SimpleNicknamesSetup.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"
#include "game/Components/Rewards/RewardsInstaller.h"
#include "game/Components/WTKExtensions/WtkExtensionsInstaller.h"
#include "game/Modules/LevelModule/MainScenesEnum.h"
#include "game/Scenes/BootSceneConfig.h"
#include "game/Scripts/Core/Boss/BossSetup.h"
#include "game/Scripts/Core/Gameplay/Arena/ArenaSetup.h"
#include "game/Scripts/Core/Gameplay/GameplaySetup.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Infrastructure/BootInstaller.h"
#include "game/Scripts/Infrastructure/GameBootstrapper.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"
#include "game/Scripts/Infrastructure/GameDataSaver.h"
#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Infrastructure/SceneInstaller.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Lobby/LobbyWidgetsSetup.h"
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/di/SceneContext.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace game {

// Nothing is checked after reading: BuildBootstrap tests only whether the config itself exists,
// and hands on a null reference like any other value. A new reference needs a field, a line here
// and an assignment at the end of BuildBootstrap.
void BootSceneConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("serviceSearcher", serviceSearcher);
    reader.ReadRef("moduleSearcher", moduleSearcher);
    reader.ReadRef("bootState", bootState);
    reader.ReadRef("shopData", shopData);
    reader.ReadRef("currency", currency);
}

// The boot scene's builder: it wires the data saver's fields as its friend.
struct GameScenes {
    static void BuildBootstrap(engine::Scene& scene);
};

void GameScenes::BuildBootstrap(engine::Scene&) {
    auto* config = engine::Resources::Load<BootSceneConfig>("Scenes/Bootstrap");
    // A missing configuration is logged but does not stop the build. The project, scene,
    // bootstrapper and saver objects are still created, and the function returns just before the
    // config is first dereferenced.
    if (!config) engine::Log::Error("[GameScenes] The boot scene has no configuration (Scenes/Bootstrap)");

    engine::GameObject* project = engine::GameObject::Create("ProjectContext");
    project->AddComponent<engine::ProjectContext>();
    auto* bootInstaller = project->AddComponent<BootInstaller>();
    AddAudioToProjectContext(project);
    project->AddComponent<PurchaseableEntitiesInstaller>();
    AddRewardsToProjectContext(project);
    AddBattlePassToProjectContext(project);
    Components::WTKExtensions::AddWtkExtensionsToProjectContext(project);
    AddIapShopToProjectContext(project);

    engine::GameObject* context = engine::GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    // The boot scene makes its context by hand instead of through BuildSceneContext because it
    // also carries a SceneInstaller.
    context->AddComponent<SceneInstaller>();

    engine::GameObject* boot = engine::GameObject::Create("GameBootstrapper");
    auto* bootstrapper = boot->AddComponent<GameBootstrapper>();
    engine::GameObject* shop = engine::GameObject::Create("GameDataSaver");
    auto* saver = shop->AddComponent<GameDataSaver>();
    if (!config) return;
    // The references are assigned once all the objects exist, so code that runs inside
    // AddComponent, or in the setup calls above, cannot count on finding them set.
    bootInstaller->serviceSearcher = config->serviceSearcher;
    bootInstaller->moduleSearcher = config->moduleSearcher;
    bootstrapper->BootState = config->bootState;
    // These two fields are reachable through the friendship GameDataSaver grants to GameScenes,
    // which is why this builder is a struct member and the other builders are free functions.
    saver->_shopdata = config->shopData;
    saver->_currency = config->currency;
}

namespace {

// A scene with nothing but its (empty) container, for the scenes whose content comes later.
engine::GameObject* BuildSceneContext() {
    // The context is returned so that the caller can pass it to the feature setup functions; each
    // call creates a new one.
    engine::GameObject* context = engine::GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    return context;
}

void BuildGameScene(engine::Scene&) {
    engine::GameObject* context = BuildSceneContext();
    // All features of the round are added to the one context made above, so they share its
    // container.
    AddArenaToGameScene(context);
    AddSnakesToGameScene(context);
    AddAudioRunnerToGameScene(context);
    AddGameLoopToGameScene(context);
    AddNicknamesToScene(context);
    AddOnScreenPointerToGameScene(context);
    GameScreensSetup::AddToGameScene(context);
}

void BuildBossScene(engine::Scene&) { AddBossFightToScene(BuildSceneContext()); }

void BuildLobby(engine::Scene&) {
    engine::GameObject* context = BuildSceneContext();
    // The snakes have to be added before the label, because AddLevelLabel works on what
    // AddSnakesToLobby returns.
    LobbyWidgetsSetup::AddLevelLabel(AddSnakesToLobby(context));
    GameScreensSetup::AddToLobby(context);
    ShopScreenSetup::AddToLobby(context);
}

void BuildPersistentScene(engine::Scene&) {
    engine::GameObject* context = BuildSceneContext();
    GameScreensSetup::AddToPersistentScene(context);
    // The shop is set up in two places: here for the scene context, and in BuildBootstrap for the
    // project context.
    AddIapShopToScene(context);
    // The on-screen log is for testers: only a device set up for the debug console shows it.
    if (DebugConsoleLauncher::IsAllowedLocally()) InGameConsole::AddToScene();
}

engine::GameObject* BuildRoutineRunner(engine::Transform* parent) {
    // The parent given by the caller is passed straight on, and the new root is returned as the
    // instance of the template.
    engine::GameObject* root = engine::GameObject::Create("RoutineRunner", parent);
    root->AddComponent<RoutineRunner>();
    return root;
}

} // namespace

void RegisterGameScenes() {
    // RoutineRunner has no stored template: its path is bound to a function that assembles the
    // object, so code asking for that path gets the result of BuildRoutineRunner.
    engine::Prefab::Register(RoutineRunner::RoutineRunnerPath, &BuildRoutineRunner);
    // The names come from SceneName and the enum rather than from literals here, so code that
    // loads a scene must derive its name the same way to reach its builder. A new scene needs its
    // own line here.
    engine::SceneManager::RegisterScene(SceneName(MainScenesEnum::Bootstrap), &GameScenes::BuildBootstrap);
    engine::SceneManager::RegisterScene(SceneName(MainScenesEnum::PersistentScene), &BuildPersistentScene);
    engine::SceneManager::RegisterScene(SceneName(MainScenesEnum::BossScene), &BuildBossScene);
    engine::SceneManager::RegisterScene(SceneName(MainScenesEnum::Lobby), &BuildLobby);
    engine::SceneManager::RegisterScene(SceneName(MainScenesEnum::GameScene), &BuildGameScene);
}

} // namespace game
