#include "game/Components/PurchaseableEntities/StorePurchases.h"

#include "game/Components/PurchaseableEntities/PurchaseCallbackData.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

namespace {

// Why the facade would refuse the purchase, or null when it may go ahead.
const char* RefusalReason(const class PurchaseManager* purchases, const std::string& sku) {
    if (!purchases || !purchases->Provider()) return "the toolkit has not started";
    if (purchases->IsInitFinished() && !purchases->IsReady()) return "the store failed to start";
    if (!purchases->IsProductExists(sku)) return "the product does not exist";
    if (!purchases->IsProductAvailable(sku)) return "the product is not available";
    if (purchases->IsProductPurchased(sku)) return "the product is already owned";
    return nullptr;
}

} // namespace

StorePurchases::ProductCallback StorePurchases::WrapProduct(IPurchaseProcessor::Callback callback) {
    return [callback = std::move(callback)](const std::optional<ProductData>& product) {
        if (!callback) return;
        const IapProductCallbackData data(product);
        callback(&data);
    };
}

void StorePurchases::BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFail) {
    const class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    if (const char* reason = RefusalReason(purchases, sku)) {
        engine::Log::Warning("[StorePurchases] BuyProduct: {} refused: {}", sku, reason);
        if (onFail) onFail(std::nullopt);
        return;
    }
    purchases->Provider()->BuyProduct(sku, std::move(onSuccess), std::move(onFail));
}

void StorePurchases::BuySubscription(const std::string& subscriptionId, const std::string& placement, const std::string& viewName,
                                     ProductCallback onSuccess, ProductCallback onFail) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (!subscriptions) {
        engine::Log::Warning("[StorePurchases] Subscription with id {} is not available to purchase", subscriptionId);
        if (onFail) onFail(std::nullopt);
        return;
    }
    const SubscriptionData* current = subscriptions->CurrentSubData();
    if (!current || viewName.empty() || viewName == "button") {
        subscriptions->SetCurrentSubData(SubscriptionData{subscriptionId, placement, "button", 0});
    }
    BuyProduct(subscriptionId, std::move(onSuccess), std::move(onFail));
}

} // namespace game
