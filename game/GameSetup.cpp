/*
 * Gathers the registration of the whole game behind one call. Asset types and boot types are
 * listed here directly, each paired with a text name, while the other modules bring their own
 * registration function, which is called in turn. The calls run in a fixed order with no
 * conditions, and no result is checked, so a module whose call is left out is simply not
 * registered from here. The level module shows how the parts meet: its configuration types are
 * listed here, its prefab builders are registered by their own function, and its controller is a
 * boot type.
 */
#include "game/GameSetup.h"

#include "game/AmazonFireTvHelper/Input/TvNavigationSetup.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRegistration.h"
#include "game/Components/BattlePass/PassInstaller.h"
#include "game/Components/Combat/CombatSetup.h"
#include "game/CustomInputSystem/CustomInputSetup.h"
#include "game/Components/GameLoop/GameLoopSetup.h"
#include "game/Components/Helpers/FrameworkSetup.h"
#include "game/Components/IapShop/IapShopInstaller.h"
#include "game/Components/OnScreenPointer/OnScreenPointerSetup.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"
#include "game/Components/Rewards/RewardsInstaller.h"
#include "game/Components/WTKExtensions/WtkExtensionsInstaller.h"
#include "game/Components/SimpleUpgrades/SimpleUpgradesSetup.h"
#include "game/Components/SimpleNicknames/SimpleNicknamesSetup.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/LevelModule/LoadingScreen.h"
#include "game/Modules/LevelModule/LoadingScreenConfig.h"
#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Modules/Tutorial/TutorialSetup.h"
#include "game/Modules/UIModule/TemplateUiSetup.h"
#include "game/Modules/UIModule/UIModuleSetup.h"
#include "game/Scenes/BootSceneConfig.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Core/Gameplay/GameplaySetup.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/Skin.h"
#include "game/Scripts/Core/Shop/SubCategory.h"
#include "game/Scripts/Infrastructure/BootTypeRegistry.h"
#include "game/Scripts/Infrastructure/RoutineRunner.h"
#include "game/Scripts/Infrastructure/TypeSearcher.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyRegistration.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/PlayloadedState.h"
#include "game/Scripts/Services/StateMachine/States/UpdatableState.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitSetup.h"
#include "game/WexoToolKit/SDKImplementations/GitLab/GitLabDownloaderSettings.h"
#include "game/Components/UI/UiWidgetsSetup.h"
#include "game/Components/Selector/SelectorSetup.h"
#include "game/Scripts/Core/Boss/BossSetup.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Lobby/LobbyWidgetsSetup.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugPanelOptions.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MocksSetup.h"
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinSetup.h"
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"
#include "game/Scripts/Configs/Locations/LocationsInstaller.h"
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

namespace {

// Pairs each asset class with the name the registry knows it by. The names are plain strings, so
// the compiler does not notice when one no longer agrees with the text used elsewhere; renaming a
// class leaves its string as it was. These names carry no namespace, unlike those of the boot
// types.
void RegisterAssetTypes() {
    using engine::AssetRegistry;
    // The level module's configuration refers to states through AssetState pointers: the main
    // menu, level and boss level states.
    AssetRegistry::RegisterType<AssetState>("AssetState");
    AssetRegistry::RegisterType<UpdatableState>("UpdatableState");
    AssetRegistry::RegisterType<IntPayloadState>("IntPayloadState");
    AssetRegistry::RegisterType<StateTransitionHolder>("StateTransitionHolder");
    AssetRegistry::RegisterType<ServiceSearcher>("ServiceSearcher");
    AssetRegistry::RegisterType<ModuleSearcher>("ModuleSearcher");
    AssetRegistry::RegisterType<Skin>("Skin");
    AssetRegistry::RegisterType<SubCategory>("SubCategory");
    AssetRegistry::RegisterType<CategoryInstance>("CategoryInstance");
    AssetRegistry::RegisterType<ShopData>("ShopData");
    // Loaded by the loading screen's prefab builder, which falls back to built-in values when no
    // such asset is found.
    AssetRegistry::RegisterType<LoadingScreenConfig>("LoadingScreenConfig");
    // Loaded by the level controller's prefab builder; it carries the states, the level index and
    // the level started event that the controller works with.
    AssetRegistry::RegisterType<LevelControllerConfig>("LevelControllerConfig");
    AssetRegistry::RegisterType<BootSceneConfig>("BootSceneConfig");
}

// Pairs each class that takes part in the boot with its name, here written with the namespace. As
// with the asset types, the template argument and the string are separate, so both have to be
// changed together.
void RegisterBootTypes() {
    BootTypeRegistry::Register<StateMachineService>("game::StateMachineService");
    BootTypeRegistry::Register<RoutineRunner>("game::RoutineRunner");
    BootTypeRegistry::Register<LoadingScreen>("game::LoadingScreen");
    BootTypeRegistry::Register<SceneLoadManager>("game::SceneLoadManager");
    // Its Construct takes a SceneLoadManager and an ILoadingScreen, so the controller depends on
    // other services being available when it is injected.
    BootTypeRegistry::Register<LevelController>("game::LevelController");
}

} // namespace

// Every step runs on each call, since nothing here remembers an earlier one. A new module needs
// its own line in this function as well as its include above.
void RegisterGame() {
    RegisterAssetTypes();
    RegisterAudio();
    RegisterBootTypes();
    // Stores the builders of the loading screen and the level controller under their paths.
    // Nothing is built yet, so their configuration assets are loaded only once a builder runs.
    RegisterLevelModulePrefabs();
    RegisterGameScenes();
    RegisterWexoToolKit();
    RegisterGitLab();
    RegisterCustomInputSystem();
    RegisterFrameworkHelpers();
    RegisterCurrencySystem();
    RegisterUiWidgets();
    RegisterGameplay();
    RegisterGameLoop();
    RegisterSimpleNicknames();
    RegisterOnScreenPointer();
    RegisterUiModule();
    RegisterTemplateUi();
    RegisterTvNavigation();
    RegisterSelector();
    RegisterCombat();
    RegisterBoss();
    RegisterPurchaseableEntities();
    RegisterRewards();
    RegisterBattlePass();
    Components::WTKExtensions::RegisterWtkExtensions();
    RegisterIapShop();
    RegisterSimpleUpgrades();
    GameScreensSetup::Register();
    LobbyWidgetsSetup::Register();
    DebugPanelOptions::RegisterOnFirstScene();
    RegisterMockViews();
    RegisterZelkinViews();
    ShopScreenSetup::Register();
    RegisterLocations();
    RoadMapSetup::Register();
    TutorialSetup::Register();
}

} // namespace game
