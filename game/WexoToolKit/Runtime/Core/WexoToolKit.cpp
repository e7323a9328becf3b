#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "game/WexoToolKit/Initialization/FinalizationStep.h"
#include "game/WexoToolKit/Initialization/ManagersCreationStep.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include <typeinfo>

namespace game {

namespace {
std::unique_ptr<WexoToolKit>& InstanceStorage() {
    static std::unique_ptr<WexoToolKit> instance;
    return instance;
}
} // namespace

WexoToolKit& WexoToolKit::Instance() {
    auto& instance = InstanceStorage();
    if (!instance) instance = std::make_unique<WexoToolKit>();
    return *instance;
}

void WexoToolKit::ResetInstance() { InstanceStorage().reset(); }

engine::Task<void> WexoToolKit::Initilize(std::function<void()> onFirstSubscriptionClosed) {
    if (_context() && _context()->IsInitializeStarted) {
        WexoGamesLoger::DebugError("WexoToolKit was already initialized");
        co_return;
    }
    _contextStorage = std::make_unique<WexoToolKitContext>();
    co_await InitAsync(std::move(onFirstSubscriptionClosed));
}

engine::Task<void> WexoToolKit::InitAsync(std::function<void()> onFirstSubscriptionClosed) {
    WexoToolKitContext* context = _context();
    context->_onFirstSubscriptionClosed = std::move(onFirstSubscriptionClosed);
    context->Initialized.Subscribe([this] { InitializeInvoke(); });
    BuildInitializationPipeline();
    WexoGamesLoger::DebugLog("[WexoToolKit init] Global Init started");
    for (BaseInitializationStep* step = _initializationPipeline.get(); step; step = step->NextStep.get()) {
        step->SetContext(context);
        const std::string typeName = typeid(*step).name();
        WexoGamesLoger::DebugLog("[WexoToolKit init] Execute " + typeName);
        const bool succeeded = co_await step->Execute();
        if (!succeeded) co_return;
        WexoGamesLoger::DebugLog("[WexoToolKit init] Finished " + typeName);
    }
    WexoGamesLoger::DebugLog("[WexoToolKit init] Global Init finished");
}

void WexoToolKit::BuildInitializationPipeline() {
    auto first = std::make_unique<ManagersCreationStep>();
    first->NextStep = std::make_unique<FinalizationStep>();
    _initializationPipeline = std::move(first);
}

void WexoToolKit::InitializeInvoke() {
    if (Initialized.HasHandlers()) Initialized.Invoke();
}

} // namespace game
