#pragma once

#include "game/Modules/LevelModule/MainScenesEnum.h"
#include "game/Scripts/Infrastructure/IService.h"
#include "game/Modules/LevelModule/SceneLoader.h"

#include <map>
#include <string>

namespace engine {
class DiContainer;
}

namespace game {

class AssetState;
class ILoadingScreen;

// Keeps one scene per role and switches scenes, optionally behind the loading screen.
class SceneLoadManager : public IModule {
public:
    using ProgressCallback = SceneLoader::ProgressCallback;
    using Callback = SceneLoader::Callback;

    explicit SceneLoadManager(ILoadingScreen* loadingScreen);

    // Binds itself as a single instance built at install time.
    static void InitializeModule(engine::DiContainer& container);

    void Initialize(AssetState* mainMenuState) { _mainMenuState = mainMenuState; }
    // Closes the loading screen, then loads "PersistentScene" in single mode (removing every other
    // scene) into the persistent role.
    void LoadPersistantScene(Callback loaded);
    // Loads the main scene additively into the main role (behind the loading screen when asked)
    // and makes it the active scene before calling `loaded`.
    void LoadLevel(MainScenesEnum mainScene, bool showLoading, ProgressCallback progress, Callback loaded);
    void LoadLevel(MainScenesEnum mainScene, EnvScenesEnum environmentScene, bool showLoading, ProgressCallback progress,
                   Callback loaded);
    // Loads a scene into a role, unloading the role's other scene first; a scene the role holds
    // is loaded afresh when reloadIfActive, else only `loaded` is called.
    void LoadSceneAsync(std::string sceneName, SceneType role, bool reloadIfActive, ProgressCallback progress, Callback loaded,
                        engine::LoadSceneMode mode);
    void ReloadSceneByType(SceneType role, ProgressCallback progress, Callback loaded);
    // Forgets the role's record at once and unloads the scene (after closing the loading screen
    // when asked).
    void UnloadScene(std::string sceneName, SceneType role, Callback unloaded, bool showLoading);
    // The scene recorded for the role; throws std::out_of_range when the role is empty.
    const std::string& GetSceneNameByType(SceneType role) const;
    // The role table, for inspection.
    const std::map<SceneType, std::string>& activeScenes() const { return _activeScenes; }

private:
    engine::Task<void> ReloadInRole(std::string sceneName, ProgressCallback progress, Callback loaded, engine::LoadSceneMode mode);
    engine::Task<void> LoadIntoRole(std::string sceneName, SceneType role, ProgressCallback progress, Callback loaded,
                                    engine::LoadSceneMode mode);
    engine::Task<void> LoadEnvironmentThenMain(std::string environmentScene, std::string mainScene, ProgressCallback progress,
                                               Callback loaded);
    void OnLoadFailed(const std::string& sceneName);

    ILoadingScreen* _loadingScreen = nullptr;
    std::map<SceneType, std::string> _activeScenes;
    SceneLoader _sceneLoader;
    AssetState* _mainMenuState = nullptr;
};

} // namespace game
