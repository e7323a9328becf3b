/*
 * Reads ownership from the toolkit's subscription manager and sends purchases to the store. Both
 * use the rule's productId as it stands, without the GetProductId step that non-consumable
 * products go through.
 */
#include "game/Components/PurchaseableEntities/Processors/SubscriptionPurchaseProcessor.h"

#include "game/Components/PurchaseableEntities/StorePurchases.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

bool SubscriptionPurchaseProcessor::IsPurchased() {
    if (!ValidateParameters()) return false;
    WexoToolKit& toolkit = WexoToolKit::Instance();
    const SubscriptionsManager* subscriptions = toolkit.subscriptionManager();
    // Until the toolkit is initialized even an active subscription reads as not owned, so an early
    // false can later become true.
    return toolkit.wasInitialized() && subscriptions && subscriptions->IsSubscriptionActive(Parameters().productId);
}

void SubscriptionPurchaseProcessor::TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) {
    if (!ValidateParameters()) {
        Call(onFail);
        return;
    }
    // An empty source is passed on as the text "null".
    StorePurchases::BuySubscription(Parameters().productId, source.empty() ? "null" : source, "button", StorePurchases::WrapProduct(std::move(onSuccess)),
                                    StorePurchases::WrapProduct(std::move(onFail)));
}

} // namespace game
