#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

// Purchases and ownership as one store answers them.
class IPurchaseProvider {
public:
    using ProductCallback = std::function<void(const std::optional<ProductData>&)>;
    // Grants a purchase the store reports with no purchase waiting for it; answers false when nothing
    // can grant it yet, and the store then keeps it.
    using UnfinishedPurchaseHandler = std::function<bool(const ProductData&)>;

    virtual ~IPurchaseProvider() = default;
    // True from BuyProduct until the purchase reports.
    virtual bool PurchaseProcessStarted() = 0;
    // Starts a purchase; exactly one of the two actions runs once when the store reports.
    virtual void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) = 0;
    virtual bool IsPurchased(const std::string& productId) = 0;
    virtual bool IsSubscriptionActive(const std::string& productId) = 0;
    virtual bool IsProductExists(const std::string& productId) = 0;
    virtual void RestorePurchases(std::function<void(bool, const std::string&)> callback) = 0;
    virtual bool IsProductAvailable(const std::string& productId) = 0;
    virtual std::optional<ProductData> GetProductData(const std::string& productId) = 0;
    // Stores that report unfinished purchases hand them to `handler`; the others ignore it.
    virtual void SetUnfinishedPurchaseHandler(UnfinishedPurchaseHandler) {}
    // Offers the unfinished purchases that nothing could grant to the handler again.
    virtual void RetryUnfinishedPurchases() {}
};

} // namespace game
