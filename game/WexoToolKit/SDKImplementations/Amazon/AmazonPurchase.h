#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"

#include "engine/signals/Signal.h"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace game {

class AmazonIapListener;

// Purchases on the other app store. Its store client is not connected in this edition: nothing is
// bought, owned or found, and restoring answers that it is not supported.
class AmazonPurchase : public IPurchaseProvider {
public:
    // The product being bought; never set in this edition.
    static inline std::optional<ProductData> ProcessingProduct;
    // Ids the store never offers.
    static inline const std::set<std::string> unvailableProducts = {"test"};

    explicit AmazonPurchase(std::shared_ptr<AmazonIapListener>) {}

    bool PurchaseProcessStarted() override { return _purchaseProcessStarted; }
    void SetPurchaseProcessStarted(bool started) { _purchaseProcessStarted = started; }
    // Does nothing; neither action is ever called.
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    bool IsPurchased(const std::string&) override { return false; }
    bool IsSubscriptionActive(const std::string&) override { return false; }
    bool IsProductExists(const std::string&) override { return false; }
    // Calls the callback, when there is one, with false and "RestorePurchases not supported".
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    // True unless the id is one of unvailableProducts (compared exactly).
    bool IsProductAvailable(const std::string& productId) override;
    std::optional<ProductData> GetProductData(const std::string&) override { return std::nullopt; }

    // Raised with the product id and the store's request id when a purchase starts; never in this edition.
    engine::Signal<const std::string&, const std::string&> OnPurchaseStarted;

private:
    bool _purchaseProcessStarted = false;
    ProductCallback _onPurchaseSuccess;
    ProductCallback _onPurchaseFailure;
};

} // namespace game
