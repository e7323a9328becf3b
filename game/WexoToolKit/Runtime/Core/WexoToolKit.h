#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/Task.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>

namespace game {

// The one door through which the game reaches the service toolkit; created on first use.
class WexoToolKit {
public:
    static WexoToolKit& Instance();
    // Drops the instance and its context (tests; a run never does this).
    static void ResetInstance();

    // Raised once, on the main thread, when start-up has completed; never when a step fails.
    engine::Signal<> Initialized;

    // Starts the toolkit: the first call creates the context and runs the start-up chain; every
    // later call does nothing and answers a completed task.
    engine::Task<void> Initilize(std::function<void()> onFirstSubscriptionClosed);
    // True once start-up has completed.
    bool wasInitialized() const { return _context() && _context()->IsInitializeCompleted; }

    WexoToolKitContext* _context() const { return _contextStorage.get(); }
    SubscriptionsManager* subscriptionManager() const { return _context() ? _context()->subscriptionManager.get() : nullptr; }
    class PurchaseManager* PurchaseManager() const { return _context() ? _context()->PurchaseManager.get() : nullptr; }
    MonetisationManager* MonetizationManager() const { return _context() ? _context()->MonetizationManager.get() : nullptr; }

    // Raises Initialized when it has subscribers.
    void InitializeInvoke();

private:
    engine::Task<void> InitAsync(std::function<void()> onFirstSubscriptionClosed);
    void BuildInitializationPipeline();

    std::unique_ptr<WexoToolKitContext> _contextStorage;
    std::unique_ptr<BaseInitializationStep> _initializationPipeline;
};

} // namespace game
