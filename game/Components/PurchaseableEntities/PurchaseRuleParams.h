#pragma once

#include "game/Components/PurchaseableEntities/PurchaseRuleType.h"

#include "engine/assets/AssetReader.h"

#include <string>

namespace game {

// How one item is acquired: its rule and the rule's price, ad placement and product.
struct PurchaseRuleParams {
    PurchaseRuleType purchaseRuleType = PurchaseRuleType::NoRule;
    int price = 0;
    std::string adPlacement;
    // The store product or subscription, by its product name.
    std::string productId;
    bool openShopOnPurchase = false;
    int alreadyPayed = 0;

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("purchaseRuleType", purchaseRuleType);
        reader.Read("price", price);
        reader.Read("adPlacement", adPlacement);
        reader.Read("productId", productId);
        reader.Read("openShopOnPurchase", openShopOnPurchase);
        reader.Read("alreadyPayed", alreadyPayed);
    }
};

} // namespace game
