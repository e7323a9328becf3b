#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"

namespace game {

// The start-up placeholder provider: nothing exists or is available, nothing is bought and no
// callback runs; ownership comes from the stored per-product flags (1 = owned).
class NoInternetPurchaseProvider : public IPurchaseProvider {
public:
    bool PurchaseProcessStarted() override { return false; }
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    bool IsPurchased(const std::string& productId) override;
    bool IsSubscriptionActive(const std::string& productId) override;
    bool IsProductExists(const std::string& productId) override;
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    bool IsProductAvailable(const std::string& productId) override;
    std::optional<ProductData> GetProductData(const std::string& productId) override;
    void Initialize();
};

// The start-up placeholder store handler: never initialised, failed from the start, its events never
// raised.
class NoInternetStoreHandler : public IStoreHandler {
public:
    bool IsInitialized() const override { return false; }
    bool IsFailed() const override { return true; }
    std::shared_ptr<IPurchaseProvider> GetPurchaseProvider() override { return std::make_shared<NoInternetPurchaseProvider>(); }
};

// The stored purchase flags: one integer per product id, 1 when the store holds a receipt.
class ProductStateSaveLoader {
public:
    // Writes the flag of a consumable or subscription product (1 with a receipt, else 0);
    // non-consumables are never written. No record logs an error and writes nothing.
    static void SaveProductState(const std::optional<ProductData>& productData, bool hasReceipt);
    // True exactly when the flag exists and is 1.
    static bool LoadProductState(const std::string& productId);
};

} // namespace game
