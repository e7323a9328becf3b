#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

PurchaseManager::PurchaseManager(std::shared_ptr<IPurchaseProvider> purchaseProvider, std::shared_ptr<IStoreHandler> storeHandler)
    : _storeHandler(std::move(storeHandler)), _purchaseProvider(std::move(purchaseProvider)) {}

void PurchaseManager::Initilize(std::shared_ptr<IStoreHandler> storeHandler, std::function<void(bool)> callback) {
    _storeHandler = std::move(storeHandler);
    if (_storeHandler->IsInitialized()) {
        Complete(callback);
        return;
    }
    if (!_storeHandler->IsFailed()) {
        std::weak_ptr<bool> alive = _alive;
        _storeHandler->OnInitializeCompleted.Subscribe([this, alive, callback] {
            if (!alive.expired()) Complete(callback);
        });
        _storeHandler->OnInitializeFailed.Subscribe([alive, callback] {
            if (!alive.expired() && callback) callback(false);
        });
        return;
    }
    if (callback) callback(false);
}

void PurchaseManager::Complete(const std::function<void(bool)>& callback) {
    _isReady = true;
    _purchaseProvider = _storeHandler->GetPurchaseProvider();
    InitializeCompleted.Invoke();
    if (callback) callback(true);
    _isInitializedSuccessfully = true;
}

bool PurchaseManager::Refused(const char* query, const std::string& sku) const {
    if (!IsWrongInitialization()) return false;
    WexoGamesLoger::DebugLog(std::string("[PurchaseManager] ") + query + ": " + sku + " but store handler is not initialized");
    return true;
}

bool PurchaseManager::IsProductPurchased(const std::string& sku) const {
    if (Refused("IsProductPurchased", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsPurchased(sku);
}

bool PurchaseManager::SubscriptionIsActive(const std::string& sku) const {
    if (Refused("SubscriptionIsActive", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsSubscriptionActive(sku);
}

bool PurchaseManager::IsProductAvailable(const std::string& sku) const {
    if (Refused("IsProductAvailable", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsProductAvailable(sku);
}

bool PurchaseManager::IsProductExists(const std::string& sku) const {
    if (Refused("IsProductExists", sku)) return false;
    return _purchaseProvider && _purchaseProvider->IsProductExists(sku);
}

std::optional<ProductData> PurchaseManager::GetProductData(const std::string& sku) const {
    if (Refused("GetProductData", sku)) return std::nullopt;
    return _purchaseProvider ? _purchaseProvider->GetProductData(sku) : std::nullopt;
}

} // namespace game
