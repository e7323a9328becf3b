#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

#include "engine/async/Task.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>

namespace game {

// The one door through which the game reaches the service toolkit; created on first use. Initilize
// runs the seven start-up steps in order, each awaited; from the second step on every manager accessor
// answers a manager (before that, and before Initilize, they answer null).
class WexoToolKit {
public:
    static WexoToolKit& Instance();
    // Writing an instance while one exists is refused (logged); the existing one stays.
    static void SetInstance(std::unique_ptr<WexoToolKit> instance);

    // Raised once, on the main thread, when start-up has completed; never when a step fails.
    engine::Signal<> Initialized;

    // Starts the toolkit: the first call creates the context and runs the start-up chain; every later
    // call does nothing and answers a completed task. A step that fails or throws is logged with its
    // name and the reason, and ends the chain.
    engine::Task<void> Initilize(std::function<void()> onFirstSubscriptionClosed);
    // True once start-up has completed (from the beginning of the last step).
    bool wasInitialized() const { return _context() && _context()->IsInitializeCompleted; }
    // False without a context; otherwise true when every ready check answers ready.
    bool IsAllSdkReady() const;

    WexoToolKitContext* _context() const { return _contextStorage.get(); }
    const std::vector<IReadyCheck*>* _readyChecksList() const { return _context() ? &_context()->_readyChecksList : nullptr; }

    RemoteConfigManager* remoteConfigManager() const { return _context() ? _context()->remoteConfigManager.get() : nullptr; }
    AdManager* adManager() const { return _context() ? _context()->adManager.get() : nullptr; }
    AnalyticsManager* analyticsManager() const { return _context() ? _context()->analyticsManager.get() : nullptr; }
    SubscriptionsManager* subscriptionManager() const { return _context() ? _context()->subscriptionManager.get() : nullptr; }
    class NativeRateUs* NativeRateUs() const { return _context() ? _context()->NativeRateUs.get() : nullptr; }
    class PurchaseManager* PurchaseManager() const { return _context() ? _context()->PurchaseManager.get() : nullptr; }
    class RateUsManager* RateUsManager() const { return _context() ? _context()->RateUsManager.get() : nullptr; }
    class GameStatistic* GameStatistic() const { return _context() ? _context()->GameStatistic.get() : nullptr; }
    class AdsLimiter* AdsLimiter() const { return _context() ? _context()->AdsLimiter : nullptr; }
    class PushNotificationManager* PushNotificationManager() const { return _context() ? _context()->PushNotificationManager.get() : nullptr; }
    MonetisationManager* MonetizationManager() const { return _context() ? _context()->MonetizationManager.get() : nullptr; }

    // Raises Initialized when it has subscribers.
    void InitializeInvoke();

    // The seven steps, linked in chain order.
    static std::unique_ptr<BaseInitializationStep> BuildDefaultPipeline();

private:
    friend struct WexoToolKitTestAccess;

    static std::unique_ptr<WexoToolKit>& InstanceStorage();
    engine::Task<void> InitAsync(std::function<void()> onFirstSubscriptionClosed);
    void BuildInitializationPipeline();

    std::unique_ptr<WexoToolKitContext> _contextStorage;
    std::unique_ptr<BaseInitializationStep> _initializationPipeline;
    // Run by the next Initilize instead of the default chain when set.
    std::unique_ptr<BaseInitializationStep> _pendingPipeline;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    WexoToolKit() = default;
    ~WexoToolKit();
    WexoToolKit(const WexoToolKit&) = delete;
    WexoToolKit& operator=(const WexoToolKit&) = delete;
};

} // namespace game
