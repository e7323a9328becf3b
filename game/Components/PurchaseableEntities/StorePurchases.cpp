#include "game/Components/PurchaseableEntities/StorePurchases.h"

#include "game/Components/PurchaseableEntities/PurchaseCallbackData.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

StorePurchases::ProductCallback StorePurchases::WrapProduct(IPurchaseProcessor::Callback callback) {
    return [callback = std::move(callback)](const std::optional<ProductData>& product) {
        if (!callback) return;
        const IapProductCallbackData data(product);
        callback(&data);
    };
}

void StorePurchases::BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFail) {
    class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    if (!purchases) {
        engine::Log::Warning("[StorePurchases] BuyProduct: {} refused: the toolkit has not started", sku);
        if (onFail) onFail(std::nullopt);
        return;
    }
    // The facade refuses through onFail what it cannot sell (store failed, product unknown,
    // unavailable or owned) and otherwise blocks input until the store reports.
    purchases->BuyProduct(sku, std::move(onSuccess), std::move(onFail));
}

void StorePurchases::BuySubscription(const std::string& subscriptionId, const std::string& placement, const std::string& viewName,
                                     ProductCallback onSuccess, ProductCallback onFail) {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (!subscriptions) {
        engine::Log::Warning("[StorePurchases] Subscription with id {} is not available to purchase", subscriptionId);
        if (onFail) onFail(std::nullopt);
        return;
    }
    // The manager buys the catalogue's store product of the subscription and keeps the analytics context.
    subscriptions->BuySubscription(std::move(onSuccess), std::move(onFail), subscriptionId, placement, viewName);
}

} // namespace game
