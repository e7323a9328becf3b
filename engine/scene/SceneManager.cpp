/*
 * Holds the loaded scenes and a queue of load and unload requests, and builds or removes scenes as
 * the queue advances. The async calls only append a request; Update, called once a frame, works on
 * the front one until it finishes and then completes its operation. LoadScene skips the queue and
 * builds at once. Build and RemoveLoaded are the two paths that change the loaded list during a
 * run, and both raise signals synchronously, so handlers may call back in here.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <deque>
#include <map>

namespace engine {

namespace {

struct PendingOperation {
    bool isLoad = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Additive;
    int sceneHandle = 0; // of the scene to unload, found again when its turn comes
    AsyncOperationPtr operation;
    // Counts Update calls spent on this request; it stays 0 while the request waits behind others.
    int framesDone = 0;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    SceneManager::Injector injector;
    std::vector<std::function<void()>> beforeFirstScene;
    bool beforeFirstSceneRan = false;
    std::vector<std::unique_ptr<Scene>> loaded;
    // An unloaded scene stays allocated for one more whole frame: its objects point at it until the
    // end-of-frame flush frees them, and an unload between frames is flushed at the end of the next.
    struct Unloaded {
        std::unique_ptr<Scene> scene;
        std::int64_t frame = 0;
    };
    std::vector<Unloaded> unloaded;
    std::deque<PendingOperation> pending;
    int nextHandle = 1;
    Signal<Scene*, Scene*> activeSceneChanged;
    Signal<Scene*, LoadSceneMode> sceneLoaded;
    Signal<const std::string&> sceneUnloaded;
};

SceneState& State() {
    static SceneState state;
    return state;
}

// The world is switched before the signal is raised, so handlers asking for the active scene get
// the new one. Setting the scene that is already active raises nothing.
void ChangeActive(Scene* scene) {
    World& world = World::Instance();
    Scene* previous = world.activeScene();
    if (previous == scene) return;
    world.SetActiveScene(scene);
    State().activeSceneChanged.Invoke(previous, scene);
}

void RemoveLoaded(Scene* scene) {
    SceneState& state = State();
    World::Instance().DestroySceneObjects(scene);
    scene->SetLoaded(false);
    auto it = std::find_if(state.loaded.begin(), state.loaded.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == state.loaded.end()) return;
    // Ownership moves to the unloaded list instead of ending here, which keeps the scene pointer
    // valid for the active-scene change and the name passed to sceneUnloaded below.
    state.unloaded.push_back({std::move(*it), Time::frameCount()});
    state.loaded.erase(it);
    // The scene has left the list by now, so front() is a remaining scene, the one loaded
    // earliest; with none left the active scene becomes null.
    if (World::Instance().activeScene() == scene) ChangeActive(state.loaded.empty() ? nullptr : state.loaded.front().get());
    state.sceneUnloaded.Invoke(scene->name());
}

Scene* LoadedByHandle(int handle) {
    for (const auto& scene : State().loaded) {
        if (scene->handle() == handle) return scene.get();
    }
    return nullptr;
}

void FreeUnloadedOfEarlierFrames() {
    // A scene unloaded in frame 10 is kept in frame 11 (11 < 11 is false) and freed by the first
    // Update in frame 12.
    std::erase_if(State().unloaded, [](const SceneState::Unloaded& entry) { return entry.frame + 1 < Time::frameCount(); });
}

Scene* Build(const std::string& name, LoadSceneMode mode) {
    SceneState& state = State();
    if (mode == LoadSceneMode::Single) {
        while (!state.loaded.empty()) RemoveLoaded(state.loaded.back().get());
    }
    state.loaded.push_back(std::make_unique<Scene>(name, state.nextHandle++));
    // The scene itself is heap-allocated, so this pointer survives the vector growing if the
    // builder loads another scene.
    Scene* scene = state.loaded.back().get();
    World& world = World::Instance();
    // A target that differs from the active scene is taken as a build already running around this
    // one; it is put back afterwards so that the outer build goes on filling its own scene.
    Scene* outerBuild = world.TargetScene() == world.activeScene() ? nullptr : world.TargetScene();
    world.SetBuildScene(scene);
    {
        // The inner block closes the scope while the build scene is still set and before the scene
        // counts as loaded or becomes active.
        World::ConstructionScope scope;
        // at() throws for an unknown name; both load entry points check the registration before a
        // name gets here.
        state.builders.at(name)(*scene);
        if (state.injector) state.injector(*scene);
    }
    world.SetBuildScene(outerBuild);
    scene->SetLoaded(true);
    // An additive load takes over only when no scene is active.
    if (mode == LoadSceneMode::Single || !world.activeScene()) ChangeActive(scene);
    Log::Info("[SceneManager] Loaded scene {} ({})", name, mode == LoadSceneMode::Single ? "single" : "additive");
    state.sceneLoaded.Invoke(scene, mode);
    return scene;
}

AsyncOperationPtr FailedOperation() {
    auto operation = std::make_shared<AsyncOperation>();
    // Completed before the caller receives it, so callers should test isDone before waiting for
    // the completed signal.
    operation->Complete(true);
    return operation;
}

// Advances one pending operation by a frame; true when it finished.
bool Advance(PendingOperation& pending) {
    ++pending.framesDone;
    if (pending.isLoad) {
        if (pending.framesDone < SceneManager::LOAD_FRAMES) {
            // With three load frames progress reads 0.3, then 0.6; the third call builds the scene
            // and Complete sets 1.0.
            pending.operation->SetProgress(0.9f * static_cast<float>(pending.framesDone) / SceneManager::LOAD_FRAMES);
            return false;
        }
        Build(pending.name, pending.mode);
    } else {
        // With one unload frame the count is already 1 here, so the unload happens on the first
        // Update that reaches it.
        if (pending.framesDone < SceneManager::UNLOAD_FRAMES) return false;
        // The scene may have gone already, with a single load made meanwhile.
        if (Scene* scene = LoadedByHandle(pending.sceneHandle)) RemoveLoaded(scene);
    }
    // An unload whose scene has already gone also ends as a success.
    pending.operation->Complete(false);
    return true;
}

} // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { State().builders[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return State().builders.contains(name); }

void SceneManager::SetInjector(Injector injector) { State().injector = std::move(injector); }

void SceneManager::AddBeforeFirstSceneHook(std::function<void()> hook) { State().beforeFirstScene.push_back(std::move(hook)); }

void SceneManager::RunBeforeFirstSceneHooks() {
    SceneState& state = State();
    if (state.beforeFirstSceneRan) return;
    // Set before the loop so that a hook calling back into this method does not start the hooks
    // again.
    state.beforeFirstSceneRan = true;
    for (const auto& hook : state.beforeFirstScene) hook();
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] Cannot load scene '{}': no scene has that name", name);
        return false;
    }
    // Runs immediately, whatever is queued; requests already pending stay in the queue and run
    // later.
    Build(name, LoadSceneMode::Single);
    return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("[SceneManager] Cannot load scene '{}': no scene has that name", name);
        return FailedOperation();
    }
    auto operation = std::make_shared<AsyncOperation>();
    State().pending.push_back({true, name, mode, 0, operation, 0});
    return operation;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        Log::Error("[SceneManager] Cannot unload scene '{}': it is not loaded", name);
        return FailedOperation();
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The handle fixes which scene is meant now. If that scene goes and another with the same name
    // is loaded meanwhile, the newer one is left alone.
    State().pending.push_back({false, name, LoadSceneMode::Additive, scene->handle(), operation, 0});
    return operation;
}

Scene* SceneManager::GetActiveScene() { return World::Instance().activeScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!scene || !scene->isLoaded()) {
        Log::Error("[SceneManager] SetActiveScene: the scene is not loaded");
        return false;
    }
    ChangeActive(scene);
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (const auto& scene : State().loaded) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(State().loaded.size()); }

std::size_t SceneManager::HeldSceneCount() { return State().loaded.size() + State().unloaded.size(); }

Scene* SceneManager::GetSceneAt(int index) {
    const auto& loaded = State().loaded;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<std::size_t>(index)].get() : nullptr;
}

Signal<Scene*, Scene*>& SceneManager::activeSceneChanged() { return State().activeSceneChanged; }
Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return State().sceneLoaded; }
Signal<const std::string&>& SceneManager::sceneUnloaded() { return State().sceneUnloaded; }

void SceneManager::Update() {
    SceneState& state = State();
    // Done before the empty-queue return, since held scenes must be freed even when nothing is
    // pending.
    FreeUnloadedOfEarlierFrames();
    // One operation at a time, in the order they were asked for.
    if (state.pending.empty()) return;
    // The entry stays at the front while the copy is advanced, so requests made by builders or
    // handlers queue behind it and wait for a later Update.
    PendingOperation pending = state.pending.front();
    const bool finished = Advance(pending);
    if (finished) {
        state.pending.pop_front();
    } else {
        // Advance counted on the copy, so the count is written back for the next frame.
        state.pending.front().framesDone = pending.framesDone;
    }
}

void SceneManager::Reset() {
    SceneState& state = State();
    state.pending.clear();
    state.loaded.clear();
    state.unloaded.clear();
    // Lets the hooks, which stay registered, run again before the next first scene. The handle
    // counter is not rewound, so old handles are not reused.
    state.beforeFirstSceneRan = false;
    state.activeSceneChanged.Clear();
    state.sceneLoaded.Clear();
    state.sceneUnloaded.Clear();
}

void SceneManager::ClearRegistrations() {
    Reset();
    State().builders.clear();
    State().beforeFirstScene.clear();
    State().injector = nullptr;
}

} // namespace engine
