#pragma once

#include "game/Components/IapShop/FocusWhenOpenVariable.h"
#include "game/Components/PurchaseableEntities/PurchaseRuleType.h"

#include "engine/assets/AssetReader.h"

#include <string>

namespace game {

class Currency;

// How one item is acquired: its rule and the rule's price, currency, ad placement and product.
// Fields: "purchaseRuleType", "price", "currency" ({"$ref"}), "adPlacement", "productId",
// "openShopOnPurchase", "focusWhenOpenVariableData", "alreadyPayed".
struct PurchaseRuleParams {
    PurchaseRuleType purchaseRuleType = PurchaseRuleType::NoRule;
    // The currency amount, or the number of rewarded ads for RewardedAd.
    int price = 0;
    // Spent by the Currency rule; not owned (an asset).
    game::Currency* currency = nullptr;
    std::string adPlacement;
    // The store product or subscription, by its product name.
    std::string productId;
    // The shop's non-consumable button opens the paid-product shop on focusWhenOpenVariableData
    // instead of buying at once.
    bool openShopOnPurchase = false;
    FocusWhenOpenVariableData focusWhenOpenVariableData;
    // Rewarded ads counted as paid by the RewardedAd processor; a catalogue value nothing changes.
    int alreadyPayed = 0;

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("purchaseRuleType", purchaseRuleType);
        reader.Read("price", price);
        reader.ReadRef("currency", currency);
        reader.Read("adPlacement", adPlacement);
        reader.Read("productId", productId);
        reader.Read("openShopOnPurchase", openShopOnPurchase);
        reader.Read("focusWhenOpenVariableData", focusWhenOpenVariableData);
        reader.Read("alreadyPayed", alreadyPayed);
    }
};

} // namespace game
