/*
 * Forwards a purchase to StorePurchases under this item's product id, moving both callbacks on, so
 * they must not be used here afterwards.
 */
#include "game/Components/IapShop/ConsumableIapShopItemConfig.h"

#include "game/Components/PurchaseableEntities/StorePurchases.h"

namespace game {

void ConsumableIapShopItemConfig::ProceedPurchase(Callback onSuccess, Callback onFailure) {
    StorePurchases::BuyProduct(ProductIdString(), std::move(onSuccess), std::move(onFailure));
}

} // namespace game
