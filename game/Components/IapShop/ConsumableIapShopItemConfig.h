#pragma once

#include "game/Components/IapShop/IapShopItemConfig.h"

namespace game {

// A product that can be bought again and again; never owned.
class ConsumableIapShopItemConfig : public IapShopItemConfig {
public:
    std::string ProductIdString() const override { return StoreProductId(); }
    bool IsPurchased() const override { return false; }

protected:
    // Through the purchase facade.
    void ProceedPurchase(Callback onSuccess, Callback onFailure) override;
};

} // namespace game
