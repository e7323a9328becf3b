/*
 * Brings the game from the boot scene to the lobby. Injection has to come first, because
 * Initialize, run from Awake, reads the pointers that Construct stores. Awake sets up the state
 * machine, Start launches the toolkit, and the toolkit's signal then triggers the persistent scene
 * load, whose callback asks for the lobby. A missing asset or service is logged and ends that step
 * early.
 */
#include "game/Scripts/Infrastructure/GameBootstrapper.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/Resources.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace game {

void GameBootstrapper::Construct(SceneLoadManager* sceneLoadManager, StateMachineService* stateMachineService,
                                 LevelController* levelController) {
    _sceneLoadManager = sceneLoadManager;
    _stateMachineService = stateMachineService;
    _levelController = levelController;
    engine::Log::Info("{}", engine::DataFolder::Path().string());
    // Clears what interrupted writes left in the data folder during injection, ahead of the work
    // done in Awake and Start.
    engine::AtomicFile::RemoveInterruptedWrites(engine::DataFolder::Path());
}

void GameBootstrapper::InjectDependencies(engine::DiContainer& container) {
    Component::InjectDependencies(container);
    container.Call(this, &GameBootstrapper::Construct);
}

void GameBootstrapper::Initialize() {
    auto* holder = engine::Resources::Load<StateTransitionHolder>(StatesPath);
    if (!holder) {
        engine::Log::Error("[GameBootstrapper] No state transitions: the asset {}/{} is missing", engine::Resources::FOLDER, StatesPath);
        return;
    }
    // The state machine service and the scene loader are both required here, but the level
    // controller is not: it is tested where it is used.
    if (!_stateMachineService || !_sceneLoadManager) {
        engine::Log::Error("[GameBootstrapper] The boot services are missing (a boot asset failed to load); the game cannot start");
        return;
    }
    _stateMachineService->CreateStateMachine(StateMachineNames::GameLoopStateMachine, holder);
    StateMachine* machine = _stateMachineService->GetStateMachine(StateMachineNames::GameLoopStateMachine);
    if (machine && BootState) machine->EnterState(BootState);
    // The boot state is entered before the scene loader gets its menu state. GetState throws when
    // the asset lists no state of that name; a listed state of another kind turns into null in the
    // cast.
    _sceneLoadManager->Initialize(dynamic_cast<AssetState*>(holder->GetState(MainMenuStateName)));
}

void GameBootstrapper::Start() {
    WexoToolKit& toolkit = WexoToolKit::Instance();
    // Subscribes before starting the toolkit, so the signal is heard even if it is raised within
    // the Initilize call.
    _initializedToken = toolkit.Initialized.Subscribe([this] { OnToolKitInitialized(); });
    toolkit.Initilize(nullptr).Forget();
}

// The subscribed callback captures this object, so it must be removed before the object goes away.
void GameBootstrapper::OnDestroy() { WexoToolKit::Instance().Initialized.Unsubscribe(_initializedToken); }

// Without a scene loader onLoaded is never called, so nothing that waits for the scene runs
// either.
void GameBootstrapper::LoadPersistantScene(std::function<void()> onLoaded) {
    if (!_sceneLoadManager) {
        engine::Log::Error("[GameBootstrapper] No scene loader (a boot asset failed to load); the persistent scene is not loaded");
        return;
    }
    _sceneLoadManager->LoadPersistantScene(std::move(onLoaded));
}

void GameBootstrapper::PreloadCurrentLevel() {
    if (_levelController) _levelController->LoadCurrentLevel(false, nullptr);
}

void GameBootstrapper::OnToolKitInitialized() {
    // The persistent scene's single load destroys this object before the load reports back, so the
    // lobby load holds the level controller, not this object.
    LevelController* levelController = _levelController;
    // With no level controller the persistent scene still loads, but no lobby load follows it.
    LoadPersistantScene([levelController] {
        if (levelController) levelController->LoadLobby(false, nullptr);
    });
}

} // namespace game
