/*
 * Receives the store's callbacks, logs them and fans them out as signals, which the start-up, the
 * store handler and the event observer subscribe to. Purchases differ in that an installed
 * PurchaseProcessor decides the answer given to the store. Exceptions from purchase and failure
 * handlers are caught and logged here, so they do not travel back into the store.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineStoreListener.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/log/Log.h"

#include <exception>

namespace game {

void EngineStoreListener::OnInitialized(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<sdk::ExtensionProvider> extensions) {
    _isInitialized = true;
    WexoGamesLoger::DebugLog("[EngineStoreListener] Store initialized");
    // Raised before Initialized, so subscribers of the second signal run after those of the first
    // have built their parts.
    OnInitializeCompleted.Invoke(controller, extensions);
    Initialized.Invoke();
}

void EngineStoreListener::OnInitializeFailed(sdk::InitializationFailureReason reason, const std::string& message) {
    WexoGamesLoger::DebugError("[EngineStoreListener] Store initialization failed: " + EnumName(reason) + " " + message);
    InitializeFailed.Invoke(message);
}

// Logs the reason alone; InitializeFailed is raised by the overload that carries a message.
void EngineStoreListener::OnInitializeFailed(sdk::InitializationFailureReason reason) {
    WexoGamesLoger::DebugError("[EngineStoreListener] Store initialization failed: " + EnumName(reason));
}

// Announces the purchase as processing, then lets the processor answer. Its result goes back
// unchanged, so a Pending from it keeps the purchase open with the store.
sdk::PurchaseProcessingResult EngineStoreListener::ProcessPurchase(const sdk::PurchaseEvent& purchaseEvent) {
    const std::string& productId = purchaseEvent.purchasedProduct.definition.id;
    try {
        OnPurchaseProcessing.Invoke(purchaseEvent);
        WexoGamesLoger::DebugLog("[EngineStoreListener] ProcessPurchase: " + productId);
        WexoGamesLoger::DebugLog("[EngineStoreListener] Purchased: " + productId);
        if (PurchaseProcessor) return PurchaseProcessor(purchaseEvent);
        // Reached when no processor is installed: success is raised here and the answer is
        // Complete. With a processor, raising success is left to it.
        OnPurchaseSuccess.Invoke(purchaseEvent);
    } catch (const std::exception& error) {
        engine::Log::Error("Something went wrong during the purchase process: {}", error.what());
        if (OnPurchaseFailure.HasHandlers()) {
            // A second guard, because a failure handler may throw as well and this call is already
            // outside the first try.
            try {
                OnPurchaseFailure.Invoke(sdk::PurchaseFailureDescription{productId, sdk::PurchaseFailureReason::Unknown, "Error during the purchase process"});
            } catch (const std::exception& failure) {
                engine::Log::Error("[EngineStoreListener] A purchase failure handler of {} threw: {}", productId, failure.what());
            }
        }
    }
    return sdk::PurchaseProcessingResult::Complete;
}

void EngineStoreListener::OnPurchaseFailed(const sdk::StoreProduct& product, const sdk::PurchaseFailureDescription& description) {
    WexoGamesLoger::DebugError("[EngineStoreListener] Purchase failed: " + product.definition.id + " " + description.message + " " +
                               EnumName(description.reason));
    try {
        OnPurchaseFailure.Invoke(description);
    } catch (const std::exception& error) {
        engine::Log::Error("[EngineStoreListener] A purchase failure handler of {} threw: {}", product.definition.id, error.what());
    }
}

// Logs alone; OnPurchaseFailure is raised by the overload with a description, which its
// subscribers need.
void EngineStoreListener::OnPurchaseFailed(const sdk::StoreProduct& product, sdk::PurchaseFailureReason reason) {
    WexoGamesLoger::DebugError("[EngineStoreListener] Purchase failed: " + product.definition.id + " " + EnumName(reason));
}

// A deferral counts as neither success nor failure: the processor is not asked, and subscribers
// hear just this signal.
void EngineStoreListener::OnDeferredPurchaseHandler(const sdk::StoreProduct& product) {
    WexoGamesLoger::DebugLog("[EngineStoreListener] Deferred purchase: " + product.definition.id);
    OnDeferredPurchase.Invoke(product);
}

} // namespace game
