/*
 * Answers whether a subscription is active from the toolkit's subscriptions manager and starts its
 * purchase through StorePurchases, with the same id for both. The placement read from the asset
 * goes along with the purchase.
 */
#include "game/Components/IapShop/SubscriptionIapShopItemConfig.h"

#include "game/Components/PurchaseableEntities/StorePurchases.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

bool SubscriptionIapShopItemConfig::IsPurchased() const {
    const SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    const std::string id = ProductIdString();
    // Without a subscriptions manager the answer is false, and it is logged like any other.
    const bool active = subscriptions && subscriptions->IsSubscriptionActive(id);
    engine::Log::Info("Subscription {0} is active: {1}", id, active ? "True" : "False");
    return active;
}

void SubscriptionIapShopItemConfig::ProceedPurchase(Callback onSuccess, Callback onFailure) {
    // Both callbacks are moved onwards, so nothing may use them here after this call.
    StorePurchases::BuySubscription(ProductIdString(), placement, "button", std::move(onSuccess), std::move(onFailure));
}

void SubscriptionIapShopItemConfig::Deserialize(const engine::AssetReader& reader) {
    IapShopItemConfig::Deserialize(reader);
    reader.Read("placement", placement);
}

} // namespace game
