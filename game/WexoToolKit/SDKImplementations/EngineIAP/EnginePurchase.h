#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/SDKImplementations/EngineIAP/ReceiptValidator.h"

#include "sdk/StoreSandbox.h"

#include "engine/signals/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class EnginePurchaseExtensions;
class EngineStoreListener;

// The started store's purchases and product queries. One purchase is pending at a time: a second
// BuyProduct before the first reports replaces its callbacks. A reported purchase completes the pending
// purchase only when it is of the pending product; any other is an unfinished purchase (paid in an
// earlier run that ended before its grant, or reported while another purchase was open), which goes
// to the unfinished-purchase handler and stays with the store, answered Pending, until the handler
// grants it. Every receipt's signature is checked first, and each transaction is granted once.
class EnginePurchase : public IPurchaseProvider {
public:
    EnginePurchase(std::shared_ptr<sdk::StoreController> controller, std::shared_ptr<EnginePurchaseExtensions> extensions,
                   std::shared_ptr<EngineStoreListener> storeListener);
    ~EnginePurchase() override;
    EnginePurchase(const EnginePurchase&) = delete;
    EnginePurchase& operator=(const EnginePurchase&) = delete;

    // Raised when a purchase starts: product id and toolkit type name.
    engine::Signal<const std::string&, const std::string&> PurchaseStarted;

    bool PurchaseProcessStarted() override { return _purchaseProcessStarted; }
    // Keeps the callbacks as the pending purchase, raises PurchaseStarted and opens the store's purchase.
    void BuyProduct(const std::string& productId, ProductCallback onSuccess, ProductCallback onFailure) override;
    // False for an unknown product; a non-consumable's receipt; an active subscription; never a consumable.
    bool IsPurchased(const std::string& productId) override;
    // True when the product is a subscription with a receipt whose information says subscribed.
    bool IsSubscriptionActive(const std::string& productId) override;
    // True when the store knows the id (as an id or a store-specific id).
    bool IsProductExists(const std::string& productId) override;
    void RestorePurchases(std::function<void(bool, const std::string&)> callback) override;
    void SetUnfinishedPurchaseHandler(UnfinishedPurchaseHandler handler) override { _unfinishedHandler = std::move(handler); }
    void RetryUnfinishedPurchases() override;
    // True when the product exists and can be bought now.
    bool IsProductAvailable(const std::string& productId) override;
    // The store's record of the product; nothing for an empty or unknown id.
    std::optional<ProductData> GetProductData(const std::string& productId) override;

    // The store's product with that id, or null.
    const sdk::StoreProduct* GetProduct(const std::string& productId) const;
    // The subscription-information query on the product.
    sdk::SubscriptionManager CreateSubscriptionManager(const std::string& productId, const sdk::StoreProduct& product) const;
    // Always nothing in this edition.
    std::optional<std::string> GetIntroductoryPriceForProductId(const std::string&) const { return std::nullopt; }

    // A reported purchase: refuses a receipt whose signature fails; answers Complete at once for a
    // transaction granted before; completes the pending purchase of that product (its flag, the
    // caller's action and the grant record saved together); else hands it to the unfinished-purchase
    // handler and answers Pending when that cannot grant it yet.
    sdk::PurchaseProcessingResult ProcessPurchase(const sdk::PurchaseEvent& purchaseEvent);
    // A reported failure of the pending product fails the pending purchase with its record.
    void RaisePurchaseFailure(const sdk::PurchaseFailureDescription& description);
    // Purchases reported with nothing to grant them yet.
    std::size_t UnfinishedCount() const { return _unfinished.size(); }

private:
    void ClearPending();
    void CompletePending(const sdk::PurchaseEvent& purchaseEvent);
    bool GrantUnfinished(const sdk::PurchaseEvent& purchaseEvent);
    void Refuse(const sdk::StoreProduct& product);

    std::shared_ptr<sdk::StoreController> _storeController;
    std::shared_ptr<EnginePurchaseExtensions> _extensions;
    std::shared_ptr<EngineStoreListener> _storeListener;
    bool _purchaseProcessStarted = false;
    ProductCallback _onPurchaseFailure;
    ProductCallback _onPurchaseSuccess;
    std::string _processingPurchaseId;
    // Counts purchases, so a purchase started from inside a callback keeps its own callbacks.
    unsigned _pendingNumber = 0;
    engine::SubscriptionToken _failureToken = 0;
    ReceiptValidator _validator;
    UnfinishedPurchaseHandler _unfinishedHandler;
    std::vector<sdk::PurchaseEvent> _unfinished;
};

} // namespace game
