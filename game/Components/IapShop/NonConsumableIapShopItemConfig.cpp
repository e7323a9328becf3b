/*
 * Answers whether a one-time product is owned from the purchase manager and hands its purchase to
 * StorePurchases, with the same product id for both.
 */
#include "game/Components/IapShop/NonConsumableIapShopItemConfig.h"

#include "game/Components/PurchaseableEntities/StorePurchases.h"
#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/log/Log.h"

namespace game {

bool NonConsumableIapShopItemConfig::IsPurchased() const {
    const class PurchaseManager* purchases = WexoToolKit::Instance().PurchaseManager();
    const std::string id = ProductIdString();
    // Without a purchase manager the test stops at the null check and the answer is false, which
    // is still logged.
    const bool purchased = purchases && purchases->IsProductPurchased(id);
    engine::Log::Info("Non-consumable item {0} is purchased: {1}", id, purchased ? "True" : "False");
    return purchased;
}

void NonConsumableIapShopItemConfig::ProceedPurchase(Callback onSuccess, Callback onFailure) {
    StorePurchases::BuyProduct(ProductIdString(), std::move(onSuccess), std::move(onFailure));
}

} // namespace game
