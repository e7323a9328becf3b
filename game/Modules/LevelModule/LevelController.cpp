#include "game/Modules/LevelModule/LevelController.h"

#include "game/Modules/LevelModule/ILoadingScreen.h"
#include "game/Modules/LevelModule/SceneLoadManager.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/di/DiContainer.h"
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
    _sceneLoadManager->LoadLevel(MainScenesEnum::Lobby, showLoading, nullptr, [this, loaded = std::move(loaded)] {
        if (loaded) loaded();
        _loadingScreen->HideLoading(nullptr);
        if (mainMenuState) mainMenuState->Enter();
    });
}

void LevelController::LoadBossLevel(bool showLoading, Callback loaded) {
    _sceneLoadManager->LoadLevel(MainScenesEnum::BossScene, showLoading, nullptr, [this, loaded = std::move(loaded)] {
        if (loaded) loaded();
        if (bossLevelState) bossLevelState->Enter();
    });
}

void LevelController::LoadLevel(int, bool showLoading, Callback loaded) {
    // Every level is the one level scene; the index does not choose it.
    _sceneLoadManager->LoadLevel(MainScenesEnum::GameScene, showLoading, nullptr, [this, loaded = std::move(loaded)] {
        if (loaded) loaded();
        if (levelState) levelState->Enter();
    });
}

void LevelController::LoadCurrentLevel(bool showLoading, Callback loaded) {
    LoadLevel(_currentLevelIndex ? _currentLevelIndex->Value() : 0, showLoading, std::move(loaded));
}

void LevelController::LoadNextLevel(bool showLoading, Callback loaded) {
    _sceneLoadManager->LoadLevel(MainScenesEnum::GameScene, showLoading, nullptr, [this, loaded = std::move(loaded)] {
        SetNextLevelIndex();
        if (loaded) loaded();
        if (levelState) levelState->Enter();
    });
}

void LevelController::SetNextLevelIndex() {
    if (_currentLevelIndex) _currentLevelIndex->SetValue(_currentLevelIndex->Value() + 1);
}

} // namespace game
