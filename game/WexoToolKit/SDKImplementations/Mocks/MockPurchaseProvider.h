#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/SDKImplementations/Mocks/MockPurchaseView.h"

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

// An in-memory store: products come from its catalogue, a purchase asks the tester in the mock
// dialog, and bought non-consumables are remembered until the provider is dropped.
class MockPurchaseProvider : public IPurchaseProvider {
public:
    // Stores the catalogue; "[MockPurchases] Initialized successfully" to the toolkit logger.
    void Initialize(std::vector<ProductData> products);

    bool PurchaseProcessStarted() override { return false; }
    // An unknown id fails at once with a consumable record of that id; otherwise raises
    // "PurchaseStarted" and opens the dialog, whose buy and close end the purchase.
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    bool IsPurchased(const std::string& productId) override;
    bool IsSubscriptionActive(const std::string& productId) override { return IsPurchased(productId); }
    bool IsProductExists(const std::string& productId) override { return Find(productId) != nullptr; }
    // Reports success with an empty message and changes nothing.
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    bool IsProductAvailable(const std::string& productId) override { return IsProductExists(productId) && !IsPurchased(productId); }
    std::optional<ProductData> GetProductData(const std::string& productId) override;

    // The dialog's buy: remembers a non-consumable, raises "PurchaseSuccess", then runs the success action.
    void OnPurchaseSuccess(const ProductData& product);
    // The dialog's close: raises "PurchaseFailed", then runs the failure action.
    void OnPurchaseFailure(const ProductData& product);
    // Raises "PurchaseProcessing"; the store never calls it.
    void HandleOnPurchaseProcessing(const ProductData& product);
    // The dialog, made on first use; null when its template cannot be made.
    MockPurchaseView* PurchaseView();

    std::vector<ProductData> catalog;
    std::vector<std::string> purchasedProducts;
    ProductCallback purchaseSuccess;
    ProductCallback purchaseFailure;

private:
    const ProductData* Find(const std::string& productId) const;
    void OnPurchaseStartEvent(const ProductData& product);

    engine::Ref<MockPurchaseView> _purchaseView;
    // The dialog may outlive the provider; its actions check this first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
