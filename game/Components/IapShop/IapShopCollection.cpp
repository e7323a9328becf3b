/*
 * Looks up a paid product by id across the shop's categories and the items sold elsewhere, and
 * starts its purchase. RequestPurchase relies on GetItemConfig for the lookup, then hands both
 * callbacks to the configuration it found.
 */
#include "game/Components/IapShop/IapShopCollection.h"

#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopItemConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

IapShopItemConfig* IapShopCollection::GetItemConfig(ProductId productId) const {
    for (const IapShopCategoryConfig* category : categories) {
        if (!category) continue;
        for (IapShopItemConfig* item : category->items) {
            if (item && item->productId == productId) return item;
        }
    }
    // Reached only when no category holds the product, so one listed in both places resolves to
    // its category entry.
    for (IapShopItemConfig* item : outsideOfShopItems) {
        if (item && item->productId == productId) return item;
    }
    engine::Log::Error("Item config not found for product id: {0}", EnumName(productId));
    return nullptr;
}

void IapShopCollection::RequestPurchase(ProductId productId, Callback onSuccess, Callback onFailure) {
    IapShopItemConfig* config = GetItemConfig(productId);
    if (!config) {
        // GetItemConfig has already logged the miss; the caller hears of it before this method
        // returns.
        if (onFailure) onFailure(std::nullopt);
        return;
    }
    config->TryPurchase(std::move(onSuccess), std::move(onFailure));
}

void IapShopCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("categories", categories);
    reader.Read("outsideOfShopItems", outsideOfShopItems);
}

} // namespace game
