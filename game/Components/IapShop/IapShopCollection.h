#pragma once

#include "game/Components/IapShop/IGetIapItemConfig.h"
#include "game/Components/IapShop/IGetIapShopCategories.h"
#include "game/Components/IapShop/IRequestPurchase.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

// Every paid product of the game: the shop's categories and the items sold elsewhere (such as the
// bonus-time product). Fields: "categories" ([{"$ref"}]), "outsideOfShopItems" ([{"$ref"}]).
class IapShopCollection : public engine::Asset, public IGetIapShopCategories, public IGetIapItemConfig, public IRequestPurchase {
public:
    std::vector<IapShopCategoryConfig*> categories;
    std::vector<IapShopItemConfig*> outsideOfShopItems;

    const std::vector<IapShopCategoryConfig*>& GetCategories() const override { return categories; }
    // Searches the categories in order, each one's items in order, then outsideOfShopItems; none
    // logs "Item config not found for product id: <name>".
    IapShopItemConfig* GetItemConfig(ProductId productId) const override;
    void RequestPurchase(ProductId productId, Callback onSuccess, Callback onFailure) override;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
