#pragma once

#include "game/Modules/LevelModule/LevelAssetWatch.h"
#include "game/Scripts/Infrastructure/IService.h"

#include "engine/core/Component.h"

#include "game/Modules/LevelModule/MainScenesEnum.h"

#include <functional>
#include <string>

namespace engine {
class DiContainer;
class IntVariable;
} // namespace engine

namespace game {

class AssetState;
class ILoadingScreen;
class LevelStartedEvent;
class SceneLoadManager;

// The game's door for changing scenes: loads the lobby, the level scene or the boss scene and
// then enters the matching state. An asset that fails to load between a level's (or a duel's)
// loading and its start fails the level: one error line names it and the lobby is loaded again.
class LevelController : public engine::Component, public IModule {
public:
    using Callback = std::function<void()>;
    static constexpr const char* LevelControllerPath = "Infrastructure/LevelController";

    AssetState* mainMenuState = nullptr;
    AssetState* levelState = nullptr;
    AssetState* bossLevelState = nullptr;
    // Raised when a round has started: the level's assets have all been loaded by then.
    LevelStartedEvent* levelStartedEvent = nullptr;

    // Instantiates "Infrastructure/LevelController" and binds its component (made when first asked for).
    static void InitializeModule(engine::DiContainer& container);

    void Construct(SceneLoadManager* sceneLoadManager, ILoadingScreen* loadingScreen);
    void InjectDependencies(engine::DiContainer& container) override;

    void LoadLobby(bool showLoading, Callback loaded);
    void LoadBossLevel(bool showLoading, Callback loaded);
    void LoadLevel(int levelIndex, bool showLoading, Callback loaded);
    void LoadCurrentLevel(bool showLoading, Callback loaded);
    void LoadNextLevel(bool showLoading, Callback loaded);
    void SetNextLevelIndex();

    // The asset that failed the last level, empty when none did.
    const std::string& FailedLevelAsset() const { return _assetWatch.FailedAsset(); }

protected:
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override { StopWatchingLevelAssets(); }

private:
    friend struct LevelControllerTestAccess;
    friend struct LevelModulePrefabs;

    void LoadLevelScene(MainScenesEnum scene, bool showLoading, Callback loaded, AssetState* state, bool nextLevel);
    void WatchLevelAssets();
    void StopWatchingLevelAssets();
    void OnLevelAssetFailed();
    void BackToTheLobbyAfterFailedAsset(bool showLoading);

    engine::IntVariable* _currentLevelIndex = nullptr;

    LevelAssetWatch _assetWatch;
    engine::SubscriptionToken _levelStartedToken = 0;
    // Whether the level's scene has loaded (the failure of an asset is then acted on at once).
    bool _levelSceneLoaded = false;
    ILoadingScreen* _loadingScreen = nullptr;
    SceneLoadManager* _sceneLoadManager = nullptr;
};

} // namespace game
