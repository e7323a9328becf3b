/*
 * Opens the start-up chain: it holds back until the network is reachable, then puts up the loading
 * screen and fills the shared context for the later steps. Waiting for the network is the one
 * place where it can suspend; the rest runs straight through. The screen stored in the context is
 * the one FinalizationStep hides at the end.
 */
#include "game/WexoToolKit/Initialization/BasicComponentsStep.h"

#include "game/WexoToolKit/Runtime/Core/ApplicationStatus.h"
#include "game/WexoToolKit/Runtime/Core/Events/ApplicationFocusHandler.h"
#include "game/WexoToolKit/Runtime/Core/ImplementationsFactory.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/WexoToolKit/UIElements/LoadingScreen.h"

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

namespace game {

engine::Task<bool> BasicComponentsStep::Execute() {
    // Set before the first possible suspension, so the flag already reads true while the network
    // wait is going on.
    _context->IsInitializeStarted = true;
    if (!ApplicationStatus::IsInternetReachable()) co_await WhileNoInternet();
    TryCreateLoadingScreen();
    CreateApplicationFocusHandler();
    _context->GameStatistic = std::make_unique<GameStatistic>();
    _context->_sdksToInit = ImplementationsFactory::CreateSDKinits();
    co_return true;
}

engine::Task<void> BasicComponentsStep::WhileNoInternet() {
    const engine::PrefabReference& view = SDKSettings::Instance().noInternetConnectionSettings().NoInternetTemplate;
    // Returning here ends only the wait; Execute still carries out its remaining work.
    if (!view.IsSet()) {
        WexoGamesLoger::DebugError("[BasicComponentsStep] No no-internet template in the settings; start-up goes on offline");
        co_return;
    }
    engine::Log::Info("[BasicComponentsStep] Waiting for the network");
    engine::Ref<engine::GameObject> shown = engine::Prefab::Instantiate(view.name);
    // The view has to outlive scene changes during the wait, so it is destroyed by hand below. If
    // it could not be created, the wait goes on without it.
    if (shown) engine::GameObject::DontDestroyOnLoad(shown.Get());
    while (!ApplicationStatus::IsInternetReachable()) co_await engine::NextFrame();
    if (shown) engine::GameObject::Destroy(shown.Get());
    engine::Log::Info("[BasicComponentsStep] The network is back");
}

void BasicComponentsStep::CreateApplicationFocusHandler() {
    // One for the whole run, though the toolkit may start again.
    static engine::Ref<engine::GameObject> made;
    if (made) return;
    made = engine::GameObject::Create("ApplicationFocusHandler");
    made->AddComponent<ApplicationFocusHandler>();
}

void BasicComponentsStep::TryCreateLoadingScreen() {
    LoadingScreenSettings& settings = SDKSettings::Instance().loadingScreenSettings();
    // Needs both a template and the enabled flag. Otherwise the context's screen is left as it
    // was.
    if (!settings.loadingScreen().IsSet() || !settings.isLoadingScreenEnabled()) return;
    engine::GameObject* made = engine::Prefab::Instantiate(settings.loadingScreen().name);
    UIElements::LoadingScreen* screen = made ? made->GetComponent<UIElements::LoadingScreen>() : nullptr;
    if (!screen) return;
    screen->Show();
    _context->_loadingScreen = screen;
}

} // namespace game
