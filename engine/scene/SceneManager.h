#pragma once

#include "engine/core/Scene.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are C++ builders registered by name. Loads and unloads run over several frames
// (advanced by Update, once per frame) and report progress through an AsyncOperation.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Runs inside the scene's construction, after its builder and before its objects wake: the
    // place where the scene's container installs and injects (set by the DI layer).
    using Injector = std::function<void(Scene&)>;

    // Frames a load takes before the scene is built; progress rises by equal steps up to 0.9.
    static constexpr int LOAD_FRAMES = 3;
    static constexpr int UNLOAD_FRAMES = 1;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static void SetInjector(Injector injector);
    // Hooks that run once before the first scene loads, in the order added.
    static void AddBeforeFirstSceneHook(std::function<void()> hook);
    static void RunBeforeFirstSceneHooks();

    // Builds the scene now, in single mode (the boot scene). False for an unknown name.
    static bool LoadScene(const std::string& name);
    // Starts a load; an unknown name logs an error and answers an operation that has failed.
    static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    // Starts unloading the first loaded scene with this name; a name that is not loaded logs an
    // error and answers a failed operation.
    static AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    // Makes a loaded scene the active one (new root objects go there); false when not loaded.
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    // Scenes in memory: the loaded ones and those unloaded in this frame or the one before, whose
    // objects may still be waiting for the end-of-frame flush.
    static std::size_t HeldSceneCount();
    static Scene* GetSceneAt(int index);

    // Raised with the old and the new active scene.
    static Signal<Scene*, Scene*>& activeSceneChanged();
    static Signal<Scene*, LoadSceneMode>& sceneLoaded();
    static Signal<const std::string&>& sceneUnloaded();

    // Advances running loads and unloads by one frame.
    static void Update();
    // Unloads everything and forgets the registrations' run state (scenes stay registered).
    static void Reset();

private:
    friend struct SceneManagerTestAccess;

    // Reset, and forgets the registered builders too (a run never does this).
    static void ClearRegistrations();
};

} // namespace engine
