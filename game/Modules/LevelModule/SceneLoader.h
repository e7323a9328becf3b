#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneManager.h"

#include <functional>
#include <string>

namespace game {

// Loads and unloads scenes asynchronously, looking at a running operation every TaskDelay ms.
class SceneLoader {
public:
    static constexpr int TaskDelay = 100;

    using ProgressCallback = std::function<void(float)>;
    using Callback = std::function<void()>;

    // Unloads the scene first when it is loaded, then loads it; reports progress at once and
    // every TaskDelay ms, then exactly 1, then calls `loaded`. Answers false (logged, no
    // callbacks) when the scene could not be loaded.
    engine::Task<bool> LoadAsync(std::string sceneName, engine::LoadSceneMode mode, ProgressCallback progress, Callback loaded);
    // The additive form, started without waiting for it.
    void LoadAsync(std::string sceneName, ProgressCallback progress, Callback loaded);
    // Unloads the scene, then calls `unloaded`; false (logged) when it was not loaded.
    engine::Task<bool> UnloadAsync(std::string sceneName, Callback unloaded);
    // True when any loaded scene has this name.
    bool IsSceneLoaded(const std::string& sceneName) const;
};

} // namespace game
