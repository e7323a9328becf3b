/*
 * Owns the platform and the renderer and ties the engine's global subsystems into one run.
 * Initialize resets state left from an earlier run, sets up storage and assets, starts the
 * platform and then the renderer on top of it, and finally registers the work of each frame phase.
 * Step drives those phases and then writes settings out. Shutdown takes everything down, with the
 * world and its services before the platform and renderer they may still use.
 */
#include "engine/runtime/Engine.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioDevice.h"
#include "engine/async/RoutineScheduler.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/signals/SignalAssetTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"

#include <memory>

namespace engine {

namespace {

// Members are destroyed in reverse order, so the renderer goes before the platform it was started
// on even if Shutdown was not called.
struct EngineState {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Renderer> renderer;
    bool initialized = false;
};

EngineState& State() {
    static EngineState state;
    return state;
}

// Needs the platform to exist already, since it subscribes to it. The systems hold a reference to
// the static state and look up the platform and renderer when they run, so they must be cleared
// before those are freed.
void AddSystems() {
    EngineState& state = State();
    FrameLoop::AddSystem(FramePhase::Input, [&state] {
        // A false result only files a quit request; Step reports it after the frame loop has
        // returned.
        if (!state.platform->PumpEvents()) Application::Quit();
    });
    FrameLoop::AddSystem(FramePhase::Physics, [] { Physics::RunFixedSteps(); });
    InputSystem::AttachTo(*state.platform);
    // The subscription belongs to the platform, which each Initialize makes anew, so restarting
    // the engine does not leave a second one behind.
    state.platform->EventReceived.Subscribe([](const SDL_Event& event) { DebugOverlay::HandleEvent(event); });
    FrameLoop::AddSystem(FramePhase::Input, [] { InputSystem::Update(); });
    // These four calls share one system, which fixes their order: routines resume first, and asset
    // completions come after the scene update.
    FrameLoop::AddSystem(FramePhase::Routines, [] {
        RoutineScheduler::ResumeFrameRoutines();
        TaskScheduler::RunContinuations();
        SceneManager::Update();
        AssetCatalogue::ProcessCompletions();
    });
    FrameLoop::AddSystem(FramePhase::LateUpdate, [] { ParticleSystem::UpdateAll(); });
    FrameLoop::AddSystem(FramePhase::LateUpdate, [] { Canvas::UpdateCanvases(); });
    FrameLoop::AddSystem(FramePhase::Tweens, [] { TweenManager::Update(); });
    FrameLoop::AddSystem(FramePhase::Render, [] { AudioDevice::Update(Time::unscaledDeltaTime()); });
    FrameLoop::AddSystem(FramePhase::Render, [&state] {
        // Without graphics the whole block is skipped, so Render and the overlay run only between
        // BeginFrame and EndFrame. The overlay is drawn last and so lands on top of the scene.
        if (!state.platform->HasGraphics()) return;
        state.platform->BeginFrame();
        state.renderer->Render();
        DebugOverlay::Draw(*state.platform);
        state.platform->EndFrame();
    });
    FrameLoop::AddSystem(FramePhase::EndOfFrame, [] { RoutineScheduler::ResumeEndOfFrameRoutines(); });
}

} // namespace

bool Engine::Initialize(const EngineSettings& settings) {
    EngineState& state = State();
    // Starting again without this would register every system a second time.
    if (state.initialized) Shutdown();
    Time::Reset();
    Application::ClearQuitRequest();
    // Gameplay randomness and particle seeds both restart from the one seed, so a run does not
    // inherit random state from the one before.
    Random::InitState(settings.seed);
    ParticleSystem::RestartSeeds(settings.seed);
    Physics::Reset();
    // Unloaded while the earlier data folder is still set, so that settings of one folder are not
    // carried over into the next.
    StoredSettings::Unload();
    DataFolder::Set(settings.dataFolder);
    StoredSettings::SetSavePolicy(StoredSettings::SavePolicy::OnFlush);
    AssetRegistry::SetRoot(settings.assetsRoot);
    RegisterSignalAssetTypes();
    SceneManager::SetInjector(&SceneContext::InjectScene);
    AssetCatalogue::SetInstantiator([](const std::string& key, Transform* parent) { return Prefab::Instantiate(key, parent); });
    TextAsset::RegisterProvider();

    state.platform = std::make_unique<Platform>();
    PlatformOptions options;
    options.headless = settings.headless;
    options.title = settings.windowTitle;
    options.width = settings.windowWidth;
    options.height = settings.windowHeight;
    if (!state.platform->Init(options)) {
        // With the pointer cleared, IsHeadless and SaveScreenshot treat the engine as not running.
        state.platform.reset();
        return false;
    }
    state.renderer = std::make_unique<Renderer>();
    if (!state.renderer->Init(*state.platform)) {
        Log::Error("[Engine] The renderer could not start");
        state.platform->Shutdown();
        state.platform.reset();
        state.renderer.reset();
        return false;
    }
    AudioDevice::Start(!settings.headless);
    AddSystems();
    // Set only once everything has started, so a failed Initialize does not make the next one call
    // Shutdown.
    state.initialized = true;
    return true;
}

bool Engine::Step(float unscaledDelta) {
    FrameLoop::Step(unscaledDelta);
    // Last in the frame, after deferred destruction, so that whatever the frame changed is on disk
    // before the next one begins.
    StoredSettings::Flush();
    return !Application::IsQuitRequested();
}

void Engine::Shutdown() {
    EngineState& state = State();
    // Listeners run while the world and services still exist, and the flush right after picks up
    // whatever they save.
    Application::quitting.Invoke();
    StoredSettings::Flush();
    // Objects go first, so that code running as they are destroyed still finds the schedulers,
    // physics, input and tweens in place.
    World::Reset();
    SceneManager::Reset();
    RoutineScheduler::Reset();
    TaskScheduler::Reset();
    AssetCatalogue::Reset();
    TextAsset::ClearCache();
    ProjectContext::Reset();
    // Objects and services torn down above may still have saved something.
    StoredSettings::Unload();
    Physics::Reset();
    // Must come before the platform and renderer are freed, because the registered systems
    // dereference both.
    FrameLoop::ClearSystems();
    InputSystem::Reset();
    TweenManager::Reset();
    LayoutRebuilder::Clear();
    CanvasUpdateRegistry::Clear();
    AudioDevice::Stop();
    DebugOverlay::Reset();
    // The null checks let Shutdown run when nothing was started. The renderer stops first, as it
    // was initialised with the platform.
    if (state.renderer) state.renderer->Shutdown();
    if (state.platform) state.platform->Shutdown();
    state.renderer.reset();
    state.platform.reset();
    state.initialized = false;
}

// Also true before Initialize and after Shutdown, when there is no platform at all.
bool Engine::IsHeadless() { return !State().platform || !State().platform->HasGraphics(); }

bool Engine::SaveScreenshot(const std::filesystem::path& path) {
    if (!State().platform) {
        Log::Error("[Engine] No screenshot: the engine is not running");
        return false;
    }
    return State().platform->SaveScreenshot(path.string());
}

} // namespace engine
