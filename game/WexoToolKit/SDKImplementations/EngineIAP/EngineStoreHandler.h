#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include <memory>

namespace game {

class EngineStoreListener;

// The store's start as the facade sees it, on the store listener: started when the listener reports
// the store started, failed when it reports a failure or the start-up timed out.
class EngineStoreHandler : public IStoreHandler {
public:
    explicit EngineStoreHandler(std::shared_ptr<EngineStoreListener> storeListener);
    ~EngineStoreHandler() override;
    EngineStoreHandler(const EngineStoreHandler&) = delete;
    EngineStoreHandler& operator=(const EngineStoreHandler&) = delete;

    bool IsInitialized() const override { return _isInitialized; }
    bool IsFailed() const override { return _isFailed; }
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override { return _purchase; }

private:
    void OnInitialized();

    std::shared_ptr<EngineStoreListener> _storeListener;
    std::shared_ptr<IPurchaseProvider> _purchase;
    bool _isInitialized = false;
    bool _isFailed = false;
    engine::SubscriptionToken _completedToken = 0;
    engine::SubscriptionToken _failedToken = 0;
};

// The store's purchases. No catalogue is connected in this edition yet: no product exists, a purchase
// fails at once, and ownership comes from the stored purchase flags.
class EnginePurchase : public IPurchaseProvider {
public:
    bool PurchaseProcessStarted() override { return false; }
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    bool IsPurchased(const std::string& productId) override;
    bool IsSubscriptionActive(const std::string& productId) override;
    bool IsProductExists(const std::string&) override { return false; }
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    bool IsProductAvailable(const std::string&) override { return false; }
    std::optional<ProductData> GetProductData(const std::string&) override { return std::nullopt; }
};

} // namespace game
