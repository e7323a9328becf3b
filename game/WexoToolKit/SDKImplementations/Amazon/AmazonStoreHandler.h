#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "engine/async/TaskCompletionSource.h"

#include <memory>

namespace game {

class AmazonIapEventObserver;
class AmazonIapListener;
class AmazonPurchase;
class AmazonPurchaseFallback;

// The other app store's start as the purchase facade sees it. Its store client is not connected in
// this edition: nothing calls OnInitialized or OnInitializedFailed, so it never reports an outcome
// by itself, and it has no purchase provider.
class AmazonStoreHandler : public IStoreHandler {
public:
    static constexpr int PURCHASE_TIMEOUT_SECONDS = 15;

    explicit AmazonStoreHandler(std::shared_ptr<IStoreEventListener>) {}

    bool IsInitialized() const override { return _isInitialized; }
    bool IsFailed() const override { return _isFailed; }
    // None in this edition.
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override;

    // The store started: initialised, not failed, "[AmazonStoreHandler] Initialized" to the toolkit
    // logger, then OnInitializeCompleted.
    void OnInitialized();
    // The store's start failed: not initialised, failed, the toolkit error "[AmazonStoreHandler]
    // Initialized failed", then OnInitializeFailed.
    void OnInitializedFailed();

private:
    bool _isInitialized = false;
    bool _isFailed = false;
    engine::TaskCompletionSource<bool> purchaseTcs;
    std::shared_ptr<AmazonPurchase> _purchase;
    std::shared_ptr<AmazonIapEventObserver> _eventObserver;
    std::shared_ptr<AmazonIapListener> _amazonListener;
    std::shared_ptr<AmazonPurchaseFallback> _fallbackSystem;
};

} // namespace game
