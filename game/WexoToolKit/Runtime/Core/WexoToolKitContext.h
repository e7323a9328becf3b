#pragma once

#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"
#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"
#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/NativeRateUs.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseInit.h"
#include "game/WexoToolKit/Runtime/Core/PushNotificationManager.h"
#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/Statistics/GameStatistic.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/RemoteSubInit.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

namespace UIElements {
class LoadingScreen;
}

// The shared state of one start of the toolkit; it owns every manager and start-up object for the
// rest of the run. Members are declared so that managers go before what they point at. The start-up
// steps fill the private ones, as the context's owners.
class WexoToolKitContext {
public:
    WexoToolKitContext() = default;
    ~WexoToolKitContext();
    WexoToolKitContext(const WexoToolKitContext&) = delete;
    WexoToolKitContext& operator=(const WexoToolKitContext&) = delete;

private:
    friend class WexoToolKit;
    friend class BasicComponentsStep;
    friend class ManagersCreationStep;
    friend class ManagersSetupStep;
    friend class SDKInitializationStep;
    friend class SubscriptionSetupStep;
    friend class FinalizationStep;
    friend struct WexoToolKitContextTestAccess;

    std::vector<std::shared_ptr<ISDKInit>> _sdksToInit;
    // The toolkit's loading screen, or null (always null in this edition).
    engine::Ref<UIElements::LoadingScreen> _loadingScreen;
    std::function<void()> _onFirstSubscriptionClosed;

public:
    // Raised by the last start-up step.
    engine::Signal<> Initialized;
    bool IsInitializeCompleted = false;
    bool IsInitializeStarted = false;

    std::unique_ptr<class GameStatistic> GameStatistic;
    std::unique_ptr<RemoteConfigManager> remoteConfigManager;
    std::unique_ptr<class RateUsManager> RateUsManager;
    std::unique_ptr<class NativeRateUs> NativeRateUs;

private:
    // Every limiter made keeps living: the one made first still listens after the last replaced it.
    std::vector<std::unique_ptr<class AdsLimiter>> _adsLimiters;

public:
    class AdsLimiter* AdsLimiter = nullptr;
    std::unique_ptr<AdManager> adManager;
    std::unique_ptr<class PurchaseManager> PurchaseManager;
    std::unique_ptr<SubscriptionsManager> subscriptionManager;

private:
    std::unique_ptr<RemoteSubInit> _remoteSubInit;

public:
    std::unique_ptr<AnalyticsManager> analyticsManager;
    std::unique_ptr<class PushNotificationManager> PushNotificationManager;
    std::unique_ptr<MonetisationManager> MonetizationManager;

    // Keeps `limiter` and makes it the one in force.
    class AdsLimiter* AdoptLimiter(std::unique_ptr<class AdsLimiter> limiter);
    // Raises Initialized when it has subscribers.
    void InitializeInvoke() {
        if (Initialized.HasHandlers()) Initialized.Invoke();
    }

private:
    std::vector<IReadyCheck*> _readyChecksList;
    PurchaseInit* _purchaseInit = nullptr;
    std::shared_ptr<IStoreHandler> _storeHandler;
};

} // namespace game
