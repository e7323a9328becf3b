#pragma once

#include "game/WexoToolKit/Runtime/Core/IReadyCheck.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

#include "engine/signals/Signal.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

// The purchase facade. Until the store has started it answers through the placeholder provider; while
// the store handler is not started and has failed, every query answers false.
class PurchaseManager : public IReadyCheck {
public:
    PurchaseManager(std::shared_ptr<IPurchaseProvider> purchaseProvider, std::shared_ptr<IStoreHandler> storeHandler);

    // Raised once when the store has started.
    engine::Signal<> InitializeCompleted;

    // Takes the real store handler: completes at once when it has started, reports false at once when it
    // has failed, else waits for either (both subscriptions stay, so a late start still completes).
    void Initilize(std::shared_ptr<IStoreHandler> storeHandler, std::function<void(bool)> callback);

    // True once the store has started.
    bool IsReady() const override { return _isReady; }
    // True once the store has started or has failed.
    bool IsInitFinished() const { return _isInitializedSuccessfully || IsWrongInitialization(); }

    bool IsProductPurchased(const std::string& sku) const;
    bool SubscriptionIsActive(const std::string& sku) const;
    bool IsProductAvailable(const std::string& sku) const;
    bool IsProductExists(const std::string& sku) const;
    std::optional<ProductData> GetProductData(const std::string& sku) const;

    IPurchaseProvider* Provider() const { return _purchaseProvider.get(); }
    IStoreHandler* StoreHandler() const { return _storeHandler.get(); }

private:
    bool IsWrongInitialization() const { return _storeHandler && !_storeHandler->IsInitialized() && _storeHandler->IsFailed(); }
    bool Refused(const char* query, const std::string& sku) const;
    void Complete(const std::function<void(bool)>& callback);

    std::shared_ptr<IStoreHandler> _storeHandler;
    std::shared_ptr<IPurchaseProvider> _purchaseProvider;
    bool _isReady = false;
    bool _isInitializedSuccessfully = false;
    // Store handlers may outlive the facade; their handlers check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~PurchaseManager() { *_alive = false; }
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;
};

} // namespace game
