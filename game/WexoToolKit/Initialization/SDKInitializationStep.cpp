/*
 * Launches one independent coroutine per SDK and returns success as soon as all are launched,
 * whatever their outcome. Later steps therefore cannot assume that an SDK has started and must
 * wait for the state they need.
 */
#include "game/WexoToolKit/Initialization/SDKInitializationStep.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/log/Log.h"

#include <exception>

namespace game {

namespace {

// A fault ends only this start-up; it is logged and the chain goes on.
engine::Task<void> InitializeSDK(std::shared_ptr<ISDKInit> sdk) {
    const std::string typeName = sdk->TypeName();
    try {
        // The coroutine holds its own shared pointer, taken by value, which keeps the SDK alive
        // across this suspension.
        co_await sdk->InitializeAsync();
    } catch (const std::exception& error) {
        engine::Log::Error("[SDKInitializationStep] {} failed to start: {}", typeName, error.what());
        // Leaving here skips the debug set-up and the finished message, which are meant for a
        // successful start.
        co_return;
    }
    sdk->DebugInitilize();
    WexoGamesLoger::DebugLog("[WexoToolKit init] " + typeName + " initialization finished");
}

} // namespace

engine::Task<bool> SDKInitializationStep::Execute() {
    WexoGamesLoger::DebugLog("[WexoToolKit init] Start Sdk Init");
    for (const auto& sdk : _context->_sdksToInit) {
        WexoGamesLoger::DebugLog(std::string("[WexoToolKit init] Start ") + sdk->TypeName() + " initialization");
        InitializeSDK(sdk).Forget();
    }
    WexoGamesLoger::DebugLog("[WexoToolKit init] All sdk started initialization");
    co_return true;
}

} // namespace game
