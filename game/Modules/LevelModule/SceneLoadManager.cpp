/*
 * Switches scenes while keeping a table of the scene each role holds. Requests end up in
 * LoadSceneAsync, which compares the table with the wanted name and starts either a reload or a
 * replacement. These run as detached tasks, so a call can return before the scene is there and the
 * callbacks carry the outcome. With the loading screen, work starts from its shown callback, once
 * the fade has closed. The screen is opened here just on failure; after a success it stays as it
 * is.
 */
#include "game/Modules/LevelModule/SceneLoadManager.h"

#include "game/Modules/LevelModule/ILoadingScreen.h"
#include "engine/di/DiContainer.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

#include <stdexcept>

namespace game {

SceneLoadManager::SceneLoadManager(ILoadingScreen* loadingScreen) : _loadingScreen(loadingScreen) {}

void SceneLoadManager::InitializeModule(engine::DiContainer& container) {
    // The container supplies ILoadingScreen to the constructor, through the binding that
    // LoadingScreen::InitializeService makes.
    container.Bind<SceneLoadManager>().FromConstructor<ILoadingScreen*>().AsSingle().NonLazy();
}

// Without a loading screen nothing is loaded and `loaded` is not called.
void SceneLoadManager::LoadPersistantScene(Callback loaded) {
    if (!_loadingScreen) {
        engine::Log::Error("[SceneLoadManager] No loading screen (its asset failed to load); the persistent scene is not loaded");
        return;
    }
    _loadingScreen->ShowLoading([this, loaded = std::move(loaded)] {
        LoadSceneAsync(SceneName(MainScenesEnum::PersistentScene), SceneType::Persistent, true, nullptr, loaded,
                       engine::LoadSceneMode::Single);
    });
}

void SceneLoadManager::LoadLevel(MainScenesEnum mainScene, bool showLoading, ProgressCallback progress, Callback loaded) {
    const std::string sceneName = SceneName(mainScene);
    // Captures copies, because with the loading screen this runs after the fade, when the
    // arguments of LoadLevel are gone.
    auto load = [this, sceneName, progress, loaded](ProgressCallback reporter) {
        LoadSceneAsync(sceneName, SceneType::Main, true, std::move(reporter),
                       [sceneName, loaded] {
                           // New objects and the callback should find this scene active, so it is
                           // switched before `loaded` runs.
                           engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(sceneName));
                           if (loaded) loaded();
                       },
                       engine::LoadSceneMode::Additive);
    };
    if (!showLoading) {
        load(progress);
        return;
    }
    ProgressCallback reporter = [this, progress](float value) {
        if (progress) progress(value);
        _loadingScreen->ProgressChanged(value);
    };
    _loadingScreen->ShowLoading([load, reporter] { load(reporter); });
}

void SceneLoadManager::LoadLevel(MainScenesEnum mainScene, EnvScenesEnum environmentScene, bool showLoading,
                                 ProgressCallback progress, Callback loaded) {
    // The environment enumeration has no members, so its scene name is its number.
    const std::string environmentName = std::to_string(static_cast<int>(environmentScene));
    // The role loads are chained in a coroutine, since the main scene has to wait for the
    // environment.
    auto load = [this, environmentName, mainName = SceneName(mainScene), progress, loaded] {
        LoadEnvironmentThenMain(environmentName, mainName, progress, loaded).Forget();
    };
    if (showLoading) {
        _loadingScreen->ShowLoading(load);
    } else {
        load();
    }
}

engine::Task<void> SceneLoadManager::LoadEnvironmentThenMain(std::string environmentScene, std::string mainScene,
                                                             ProgressCallback progress, Callback loaded) {
    auto halved = [progress](float value) {
        if (progress) progress(value * 0.5f);
    };
    // Lives in the coroutine's frame, which is kept while the task is suspended, so the callback
    // may hold a reference to it.
    engine::TaskCompletionSource<bool> environmentLoaded;
    // An environment the role already holds is not reloaded: the callback then runs inside this
    // call and the result is set before the wait below begins.
    LoadSceneAsync(environmentScene, SceneType::Environment, false, halved, [&environmentLoaded] { environmentLoaded.TrySetResult(true); },
                   engine::LoadSceneMode::Additive);
    co_await environmentLoaded.Task();
    LoadSceneAsync(mainScene, SceneType::Main, true, halved,
                   [mainScene, loaded] {
                       engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(mainScene));
                       if (loaded) loaded();
                   },
                   engine::LoadSceneMode::Additive);
}

// Goes by the recorded name, not by what the engine has loaded. With "Lobby" recorded for the main
// role, asking for "Lobby" reloads it or just calls `loaded` before returning, while "GameScene"
// replaces it.
void SceneLoadManager::LoadSceneAsync(std::string sceneName, SceneType role, bool reloadIfActive, ProgressCallback progress,
                                      Callback loaded, engine::LoadSceneMode mode) {
    auto recorded = _activeScenes.find(role);
    if (recorded != _activeScenes.end() && recorded->second == sceneName) {
        if (!reloadIfActive) {
            if (loaded) loaded();
            return;
        }
        ReloadInRole(std::move(sceneName), std::move(progress), std::move(loaded), mode).Forget();
        return;
    }
    LoadIntoRole(std::move(sceneName), role, std::move(progress), std::move(loaded), mode).Forget();
}

engine::Task<void> SceneLoadManager::ReloadInRole(std::string sceneName, ProgressCallback progress, Callback loaded,
                                                  engine::LoadSceneMode mode) {
    // Same scene in the same role: the loader unloads it and loads it afresh; the record stays.
    const bool succeeded = co_await _sceneLoader.LoadAsync(sceneName, mode, std::move(progress), std::move(loaded));
    if (!succeeded) OnLoadFailed(sceneName);
}

engine::Task<void> SceneLoadManager::LoadIntoRole(std::string sceneName, SceneType role, ProgressCallback progress,
                                                  Callback loaded, engine::LoadSceneMode mode) {
    auto recorded = _activeScenes.find(role);
    if (recorded != _activeScenes.end()) {
        // Copied first, because erasing the entry destroys the string. The erase comes before the
        // wait, so the role reads as empty until the new scene is recorded.
        const std::string previous = recorded->second;
        _activeScenes.erase(recorded);
        co_await _sceneLoader.UnloadAsync(previous, nullptr);
    }
    // The loader gets no callback: `loaded` has to wait until the record is written, so that a
    // callback asking for the role's scene finds the new one.
    const bool succeeded = co_await _sceneLoader.LoadAsync(sceneName, mode, std::move(progress), nullptr);
    if (!succeeded) {
        OnLoadFailed(sceneName);
        co_return;
    }
    _activeScenes[role] = sceneName;
    if (loaded) loaded();
}

void SceneLoadManager::OnLoadFailed(const std::string& sceneName) {
    // Without this the loading screen would stay closed for ever over a scene that never came.
    engine::Log::Error("[SceneLoadManager] Loading scene {} failed; opening the loading screen", sceneName);
    _loadingScreen->HideLoading(nullptr);
}

void SceneLoadManager::ReloadSceneByType(SceneType role, ProgressCallback progress, Callback loaded) {
    // An empty role throws here, before any loading starts. Otherwise the name equals the record,
    // so this takes the reload path.
    LoadSceneAsync(GetSceneNameByType(role), role, true, std::move(progress), std::move(loaded), engine::LoadSceneMode::Additive);
}

void SceneLoadManager::UnloadScene(std::string sceneName, SceneType role, Callback unloaded, bool showLoading) {
    // The record goes whatever name is passed; the two are not compared, so the caller must pass
    // the scene that holds this role.
    _activeScenes.erase(role);
    if (!showLoading) {
        _sceneLoader.UnloadAsync(std::move(sceneName), std::move(unloaded)).Forget();
        return;
    }
    _loadingScreen->ShowLoading([this, sceneName, unloaded] { _sceneLoader.UnloadAsync(sceneName, unloaded).Forget(); });
}

// The reference points into the table and dies when the role's record is erased; copy the name
// before starting a switch.
const std::string& SceneLoadManager::GetSceneNameByType(SceneType role) const {
    auto recorded = _activeScenes.find(role);
    if (recorded == _activeScenes.end()) throw std::out_of_range("[SceneLoadManager] No scene is recorded for the role");
    return recorded->second;
}

} // namespace game
