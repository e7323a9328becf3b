/*
 * Creates the toolkit on first use and drives its start-up as a coroutine over a linked chain of
 * steps. Initilize makes a new context, then InitAsync gives that context to one step after
 * another and awaits each; the first failure ends the walk. The context's Initialized signal is
 * passed on to the toolkit's own, so outside subscribers need not know the context.
 */
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "game/WexoToolKit/Initialization/AdsLimiterSetupStep.h"
#include "game/WexoToolKit/Initialization/BasicComponentsStep.h"
#include "game/WexoToolKit/Initialization/FinalizationStep.h"
#include "game/WexoToolKit/Initialization/ManagersCreationStep.h"
#include "game/WexoToolKit/Initialization/ManagersSetupStep.h"
#include "game/WexoToolKit/Initialization/SDKInitializationStep.h"
#include "game/WexoToolKit/Initialization/SubscriptionSetupStep.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/log/Log.h"

#include <exception>

namespace game {

// Never destroyed at exit: the managers reach other process-wide objects (the bus, name tables) whose
// own destruction order is unknown then.
std::unique_ptr<WexoToolKit>& WexoToolKit::InstanceStorage() {
    static auto* instance = new std::unique_ptr<WexoToolKit>();
    return *instance;
}

WexoToolKit& WexoToolKit::Instance() {
    auto& instance = InstanceStorage();
    if (!instance) instance = std::make_unique<WexoToolKit>();
    return *instance;
}

void WexoToolKit::SetInstance(std::unique_ptr<WexoToolKit> instance) {
    // Looks at the storage itself, because Instance() would create a toolkit and the given one
    // would then be refused. A refused instance is destroyed on return, as the parameter owns it.
    auto& storage = InstanceStorage();
    if (storage) {
        WexoGamesLoger::DebugError("Toolkit Instance already exists");
        return;
    }
    storage = std::move(instance);
}

// The flag is cleared before the context goes: a start-up still suspended in InitAsync shares it
// and reads it on resuming.
WexoToolKit::~WexoToolKit() {
    *_alive = false;
    _contextStorage.reset();
}

bool WexoToolKit::IsAllSdkReady() const {
    if (!_context()) return false;
    for (const IReadyCheck* check : _context()->_readyChecksList) {
        // A null entry counts as not ready, while an empty list answers true.
        if (!check || !check->IsReady()) return false;
    }
    return true;
}

engine::Task<void> WexoToolKit::Initilize(std::function<void()> onFirstSubscriptionClosed) {
    if (_context() && _context()->IsInitializeStarted) {
        WexoGamesLoger::DebugError("WexoToolKit was already initialized");
        engine::Log::Warning("[WexoToolKit] Initilize was called again; the toolkit starts only once");
        return engine::CompletedTask();
    }
    _contextStorage = std::make_unique<WexoToolKitContext>();
    return InitAsync(std::move(onFirstSubscriptionClosed));
}

engine::Task<void> WexoToolKit::InitAsync(std::function<void()> onFirstSubscriptionClosed) {
    WexoToolKitContext* context = _context();
    // This copy lives in the coroutine frame, so the flag can still be read after the toolkit and
    // its member are gone.
    std::shared_ptr<bool> alive = _alive;
    context->_onFirstSubscriptionClosed = std::move(onFirstSubscriptionClosed);
    // Subscribed before the first step runs, so that a raise from within the chain is not missed.
    context->Initialized.Subscribe([this] { InitializeInvoke(); });
    BuildInitializationPipeline();
    WexoGamesLoger::DebugLog("[WexoToolKit init] Global Init started");
    for (BaseInitializationStep* step = _initializationPipeline.get(); step; step = step->NextStep.get()) {
        step->SetContext(context);
        const std::string typeName = step->TypeName();
        WexoGamesLoger::DebugLog("[WexoToolKit init] Execute " + typeName);
        bool succeeded = false;
        // Stands when a step returns false; a throw replaces it, for example with "it threw:
        // timeout".
        std::string reason = "the step reported failure";
        try {
            succeeded = co_await step->Execute();
        } catch (const std::exception& error) {
            reason = std::string("it threw: ") + error.what();
        } catch (...) {
            reason = "it threw an unknown exception";
        }
        // Must come before the step or the context is touched again, even to read NextStep, since
        // both belong to the toolkit.
        if (!*alive) co_return;
        if (!succeeded) {
            engine::Log::Error("[WexoToolKit] Start-up step {} failed ({}); start-up stops and Initialized is not raised", typeName, reason);
            co_return;
        }
        WexoGamesLoger::DebugLog("[WexoToolKit init] Finished " + typeName);
    }
    WexoGamesLoger::DebugLog("[WexoToolKit init] Global Init finished");
}

void WexoToolKit::BuildInitializationPipeline() {
    // Moving the pending chain out leaves it null, so it serves one start.
    _initializationPipeline = _pendingPipeline ? std::move(_pendingPipeline) : BuildDefaultPipeline();
}

std::unique_ptr<BaseInitializationStep> WexoToolKit::BuildDefaultPipeline() {
    std::unique_ptr<BaseInitializationStep> steps[] = {
        std::make_unique<BasicComponentsStep>(), std::make_unique<ManagersCreationStep>(), std::make_unique<SDKInitializationStep>(),
        std::make_unique<ManagersSetupStep>(),   std::make_unique<SubscriptionSetupStep>(), std::make_unique<AdsLimiterSetupStep>(),
        std::make_unique<FinalizationStep>(),
    };
    // Links from the tail: steps[6] goes into steps[5], and so on until steps[1] goes into
    // steps[0]. In rising order steps[1] would already be empty when steps[2] had to be hung on
    // it.
    for (int i = 6; i > 0; --i) steps[i - 1]->NextStep = std::move(steps[i]);
    return std::move(steps[0]);
}

void WexoToolKit::InitializeInvoke() {
    if (Initialized.HasHandlers()) Initialized.Invoke();
}

} // namespace game
