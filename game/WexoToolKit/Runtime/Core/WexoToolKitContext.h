#pragma once

#include "game/WexoToolKit/Runtime/Core/MonetisationManager.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>

namespace game {

// The shared state of one start of the toolkit; it owns every manager for the rest of the run.
class WexoToolKitContext {
public:
    std::function<void()> _onFirstSubscriptionClosed;
    engine::Signal<> Initialized;
    bool IsInitializeCompleted = false;
    bool IsInitializeStarted = false;

    std::unique_ptr<SubscriptionsManager> subscriptionManager;
    std::unique_ptr<class PurchaseManager> PurchaseManager;
    std::unique_ptr<MonetisationManager> MonetizationManager;

    // Raises Initialized when it has subscribers.
    void InitializeInvoke() {
        if (Initialized.HasHandlers()) Initialized.Invoke();
    }
};

} // namespace game
