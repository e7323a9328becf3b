#pragma once

#include "game/Components/IapShop/IapShopItemConfig.h"

namespace game {

// A product bought once and owned from then on, as the store's receipt says.
class NonConsumableIapShopItemConfig : public IapShopItemConfig {
public:
    NonConsumableIapShopItemConfig() { productType = ProductType::NonConsumable; }

    std::string ProductIdString() const override { return StoreProductId(); }
    // The store owns it (false while the store has not started); logs
    // "Non-consumable item <id> is purchased: <answer>".
    bool IsPurchased() const override;

protected:
    // Through the purchase facade, which refuses an owned product.
    void ProceedPurchase(Callback onSuccess, Callback onFailure) override;
};

} // namespace game
