#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "sdk/StoreSandbox.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <string>

namespace game {

// Receives the store client's callbacks and hands them on as events. Store start-up subscribes
// first and the store handler second, so every event reaches them in that order; of the purchase
// events, the store's purchases hear each report before the bus observer does.
class EngineStoreListener : public IStoreEventListener, public sdk::IStoreListener {
public:
    bool IsInitialized() const override { return _isInitialized; }

    // A purchase the store holds back (nothing in this edition routes one here).
    engine::Signal<const sdk::StoreProduct&> OnDeferredPurchase;
    // A reported purchase, after OnPurchaseProcessing.
    engine::Signal<const sdk::PurchaseEvent&> OnPurchaseSuccess;
    engine::Signal<const sdk::PurchaseEvent&> OnPurchaseProcessing;
    engine::Signal<const sdk::PurchaseFailureDescription&> OnPurchaseFailure;
    // The store has started, before Initialized.
    engine::Signal<std::shared_ptr<sdk::StoreController>, std::shared_ptr<sdk::ExtensionProvider>> OnInitializeCompleted;
    // The failure handlers, called with the failure text when the start failed or timed out.
    engine::Signal<const std::string&> InitializeFailed;
    // Decides each reported purchase (the started store's purchases set it) and raises
    // OnPurchaseSuccess or OnPurchaseFailure itself; without it every report raises OnPurchaseSuccess
    // and is answered Complete.
    std::function<sdk::PurchaseProcessingResult(const sdk::PurchaseEvent&)> PurchaseProcessor;

    // Reports a held-back purchase and raises OnDeferredPurchase.
    void OnDeferredPurchaseHandler(const sdk::StoreProduct& product);
    // The older failure forms: they only report.
    void OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason);
    void OnInitializeFailed(sdk::InitializationFailureReason reason);

    // The client's callbacks.
    void OnInitialized(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider> extensions) override;
    // Reports both, then calls the failure handlers with the message.
    void OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) override;
    // "PurchaseProcessing", then the purchase processor's decision. A handler that throws is logged
    // and answered Complete only when nothing was granted; Pending keeps the purchase with the store.
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& purchaseEvent) override;
    void OnPurchaseFailed(const sdk::StoreProduct& product, const sdk::PurchaseFailureDescription& description) override;

private:
    bool _isInitialized = false;
};

} // namespace game
