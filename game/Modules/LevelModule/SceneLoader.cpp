/*
 * Wraps the engine's scene operations in coroutines that poll until the operation is done, then
 * run the callback and answer true. The callback runs before the awaiting code gets its answer.
 * Failures are logged and answered with false, without the final callback.
 */
#include "game/Modules/LevelModule/SceneLoader.h"

#include "engine/async/Delay.h"
#include "engine/log/Log.h"

namespace game {

engine::Task<bool> SceneLoader::LoadAsync(std::string sceneName, engine::LoadSceneMode mode, ProgressCallback progress,
                                          Callback loaded) {
    // Loading additively over a loaded scene of the same name would leave two of them.
    if (IsSceneLoaded(sceneName)) co_await UnloadAsync(sceneName, nullptr);
    engine::AsyncOperationPtr operation = engine::SceneManager::LoadSceneAsync(sceneName, mode);
    if (operation->failed()) {
        engine::Log::Error("[SceneLoader] Scene {} could not be loaded", sceneName);
        co_return false;
    }
    // With 100 ms between looks, an operation taking 250 ms reports at about 0, 100 and 200 ms and
    // is seen as done near 300. One already done skips the loop and reports just 1.
    while (!operation->isDone()) {
        if (progress) progress(operation->progress());
        co_await engine::Delay(TaskDelay);
    }
    // Checked again because an operation can start well and fail while running.
    if (operation->failed()) {
        engine::Log::Error("[SceneLoader] Scene {} could not be loaded", sceneName);
        co_return false;
    }
    if (progress) progress(1.0f);
    if (loaded) loaded();
    co_return true;
}

void SceneLoader::LoadAsync(std::string sceneName, ProgressCallback progress, Callback loaded) {
    // The answer is dropped, so `loaded` is the caller's only sign of success.
    LoadAsync(std::move(sceneName), engine::LoadSceneMode::Additive, std::move(progress), std::move(loaded)).Forget();
}

engine::Task<bool> SceneLoader::UnloadAsync(std::string sceneName, Callback unloaded) {
    engine::AsyncOperationPtr operation = engine::SceneManager::UnloadSceneAsync(sceneName);
    if (operation->failed()) {
        engine::Log::Error("[SceneLoader] Scene {} could not be unloaded", sceneName);
        co_return false;
    }
    while (!operation->isDone()) co_await engine::Delay(TaskDelay);
    if (unloaded) unloaded();
    co_return true;
}

bool SceneLoader::IsSceneLoaded(const std::string& sceneName) const {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        if (engine::SceneManager::GetSceneAt(i)->name() == sceneName) return true;
    }
    return false;
}

} // namespace game
