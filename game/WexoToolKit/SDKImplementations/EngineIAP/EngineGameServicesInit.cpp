/*
 * Starts the online services for the production environment and logs how that went.
 * InitializeAsync is a coroutine, so the outcome is logged only after the awaited start has ended.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineGameServicesInit.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "sdk/OnlineServicesSandbox.h"

#include "engine/log/Log.h"

#include <exception>

namespace game {

engine::Task<void> EngineGameServicesInit::InitializeAsync() {
    sdk::InitializationOptions options;
    options.SetEnvironmentName(PRODUCTION_ENVIRONMENT);
    std::string failure;
    try {
        co_await sdk::OnlineServicesSandbox::InitializeAsync(options);
    } catch (const std::exception& error) {
        // Copied out because the exception does not outlive its handler; both outcomes are then
        // logged in one place.
        failure = error.what();
    }
    if (failure.empty()) WexoGamesLoger::DebugLog("[EngineGameServicesInit] Online services started");
    else WexoGamesLoger::DebugError("[EngineGameServicesInit] Online services failed to start: " + failure);
}

void EngineGameServicesInit::DebugInitilize() { engine::Log::Info("[SDKes] Engine Services Initilize"); }

} // namespace game
