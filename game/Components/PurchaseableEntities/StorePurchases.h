#pragma once

#include "game/Components/PurchaseableEntities/IPurchaseProcessor.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"

#include <string>

namespace game {

// The game's door to store purchases, through the toolkit's purchase facade. Before the toolkit has
// a facade a purchase is refused at once through onFail with no record; the facade itself refuses
// what it cannot sell the same way, so a caller is never left waiting on a store that will not answer.
class StorePurchases {
public:
    using ProductCallback = IPurchaseProvider::ProductCallback;

    // A store callback that hands the processor's callback an IapProductCallbackData holding the
    // store's record (or none); an empty callback stays silent.
    static ProductCallback WrapProduct(IPurchaseProcessor::Callback callback);
    // Buys the store product `sku`; exactly one of the callbacks runs once (either may be empty).
    static void BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFail);
    // Buys the subscription `subscriptionId`, recording the offer (placement, view) that the
    // purchase came from when no offer is on screen or the view is a plain button.
    static void BuySubscription(const std::string& subscriptionId, const std::string& placement, const std::string& viewName,
                                ProductCallback onSuccess, ProductCallback onFail);
};

} // namespace game
