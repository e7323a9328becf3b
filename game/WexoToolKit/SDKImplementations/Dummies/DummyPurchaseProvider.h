#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"

namespace game {

// A store in which every product exists, is available, is owned and is an active subscription, and
// every purchase succeeds at once for 10 USD.
class DummyPurchaseProvider : public IPurchaseProvider {
public:
    static constexpr double DUMMY_PRICE = 10.0;

    bool PurchaseProcessStarted() override { return false; }
    // Calls onSuccess with a consumable record of the id, then raises "PurchaseSuccess".
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    bool IsPurchased(const std::string&) override { return true; }
    bool IsSubscriptionActive(const std::string&) override { return true; }
    bool IsProductExists(const std::string&) override { return true; }
    // Calls back (true, "").
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    bool IsProductAvailable(const std::string&) override { return true; }
    // A consumable record of the id.
    std::optional<ProductData> GetProductData(const std::string& productId) override;
    void Initialize() {}
};

} // namespace game
