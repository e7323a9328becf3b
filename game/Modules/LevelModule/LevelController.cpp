/*
 * Runs each scene change as a load followed by a callback that enters the matching state. Level
 * and boss loads also start an asset watch, which lasts until the level started event, a failure
 * or another scene change. A failure during the load is only recorded and handled when the scene's
 * callback runs; one after it sends the player back to the lobby at once. The flag for the loaded
 * scene decides between these two paths.
 */
#include "game/Modules/LevelModule/LevelController.h"

#include "game/Modules/LevelModule/ILoadingScreen.h"
#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "game/Components/GameLoop/Events/LevelStartedEvent.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

namespace game {

void LevelController::InitializeModule(engine::DiContainer& container) {
    container.Bind<LevelController>().FromComponentInNewPrefab(LevelControllerPath).AsSingle();
}

void LevelController::Construct(SceneLoadManager* sceneLoadManager, ILoadingScreen* loadingScreen) {
    _sceneLoadManager = sceneLoadManager;
    _loadingScreen = loadingScreen;
}

void LevelController::InjectDependencies(engine::DiContainer& container) {
    Component::InjectDependencies(container);
    container.Call(this, &LevelController::Construct);
}

void LevelController::LoadLobby(bool showLoading, Callback loaded) {
    // Ends the watch of a level being left, so a late failure cannot ask for the lobby a second
    // time.
    StopWatchingLevelAssets();
    _sceneLoadManager->LoadLevel(MainScenesEnum::Lobby, showLoading, nullptr, [this, loaded = std::move(loaded)] {
        // The caller's work is done before the screen starts to open, and the menu state is
        // entered without waiting for it to be fully open.
        if (loaded) loaded();
        _loadingScreen->HideLoading(nullptr);
        if (mainMenuState) mainMenuState->Enter();
    });
}

void LevelController::LoadBossLevel(bool showLoading, Callback loaded) {
    LoadLevelScene(MainScenesEnum::BossScene, showLoading, std::move(loaded), bossLevelState, false);
}

void LevelController::LoadLevel(int, bool showLoading, Callback loaded) {
    // Every level is the one level scene; the index does not choose it.
    LoadLevelScene(MainScenesEnum::GameScene, showLoading, std::move(loaded), levelState, false);
}

void LevelController::LoadCurrentLevel(bool showLoading, Callback loaded) {
    // With no index variable the level counts as 0.
    LoadLevel(_currentLevelIndex ? _currentLevelIndex->Value() : 0, showLoading, std::move(loaded));
}

void LevelController::LoadNextLevel(bool showLoading, Callback loaded) {
    LoadLevelScene(MainScenesEnum::GameScene, showLoading, std::move(loaded), levelState, true);
}

void LevelController::LoadLevelScene(MainScenesEnum scene, bool showLoading, Callback loaded, AssetState* state, bool nextLevel) {
    WatchLevelAssets();
    _sceneLoadManager->LoadLevel(scene, showLoading, nullptr, [this, loaded = std::move(loaded), state, nextLevel] {
        _levelSceneLoaded = true;
        // An asset of the scene failed while it was built: the level is not entered.
        if (_assetWatch.HasFailed()) {
            // The caller's callback, the index step and the level state are all skipped.
            BackToTheLobbyAfterFailedAsset(false);
            return;
        }
        // Raised before the callback and the state, so both see the new index. When an asset has
        // failed this is not reached: index 4 stays 4 and the same level can be tried again.
        if (nextLevel) SetNextLevelIndex();
        if (loaded) loaded();
        if (state) state->Enter();
    });
}

void LevelController::WatchLevelAssets() {
    StopWatchingLevelAssets();
    // Cleared before listening starts, or a failure early in this load would be judged by the
    // previous level's flag.
    _levelSceneLoaded = false;
    _assetWatch.Start([this] { OnLevelAssetFailed(); });
    // Without this event the watch goes on until a failure, a scene change or the controller's
    // destruction.
    if (levelStartedEvent) _levelStartedToken = levelStartedEvent->Subscribe([this] { StopWatchingLevelAssets(); });
}

void LevelController::StopWatchingLevelAssets() {
    _assetWatch.Stop();
    if (levelStartedEvent && _levelStartedToken != 0) levelStartedEvent->Unsubscribe(_levelStartedToken);
    _levelStartedToken = 0;
}

void LevelController::OnLevelAssetFailed() {
    // While the scene is still being built its loading ends first (see LoadLevelScene).
    if (_levelSceneLoaded) BackToTheLobbyAfterFailedAsset(true);
}

void LevelController::BackToTheLobbyAfterFailedAsset(bool showLoading) {
    // Stopping keeps the failed path and problem, which the log line below still reads.
    StopWatchingLevelAssets();
    engine::Log::Error("[LevelController] The level cannot be played: the asset '{0}' failed to load ({1}); back to the lobby",
                       _assetWatch.FailedAsset(), _assetWatch.Problem());
    LoadLobby(showLoading, nullptr);
}

void LevelController::SetNextLevelIndex() {
    if (_currentLevelIndex) _currentLevelIndex->SetValue(_currentLevelIndex->Value() + 1);
}

} // namespace game
