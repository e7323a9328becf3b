#pragma once

#include "sdk/StoreSandbox.h"

#include "engine/signals/Signal.h"

#include <memory>
#include <string>

namespace game {

class EnginePurchase;
class EngineStoreListener;

// Turns the store's purchase reports into the toolkit's bus events: "PurchaseStarted",
// "PurchaseProcessing", "PurchaseSuccess" (or "PurchaseRestored" when no purchase was started),
// "PurchaseFailed" and "DeferredPurchase".
class EnginePurchaseEventObserver {
public:
    explicit EnginePurchaseEventObserver(std::shared_ptr<EngineStoreListener> storeListener);
    ~EnginePurchaseEventObserver();
    EnginePurchaseEventObserver(const EnginePurchaseEventObserver&) = delete;
    EnginePurchaseEventObserver& operator=(const EnginePurchaseEventObserver&) = delete;

    // Listens to the purchase's starts.
    void AddPurchaseStartEvent(const std::shared_ptr<EnginePurchase>& purchase);

    void OnPurchaseStartEvent(const std::string& productId, const std::string& productType);
    void HandleOnPurchaseSuccess(const sdk::PurchaseEvent& purchaseEvent);
    void HandleOnPurchaseProcessing(const sdk::PurchaseEvent& purchaseEvent);
    void HandleOnPurchaseFailure(const sdk::PurchaseFailureDescription& description);
    void HandleOnDeferredPurchase(const sdk::StoreProduct& product);

    // True from a purchase start until the next success, failure or deferral report.
    bool IsPurchaseStarted() const { return _isPurchaseStarted; }

private:
    std::shared_ptr<EngineStoreListener> _storeListener;
    bool _isPurchaseStarted = false;
    std::weak_ptr<EnginePurchase> _purchase;
    engine::SubscriptionToken _startToken = 0;
    engine::SubscriptionToken _successToken = 0;
    engine::SubscriptionToken _failureToken = 0;
    engine::SubscriptionToken _deferredToken = 0;
    engine::SubscriptionToken _processingToken = 0;
};

} // namespace game
