#pragma once

#include "game/Components/IapShop/ConsumableIapShopItemConfig.h"

namespace game {

class Currency;

// A pack of a currency. Fields besides the base's: "currency" ({"$ref"}), "amount", "icon" (image name).
class CurrencyIapShopItemConfig : public ConsumableIapShopItemConfig {
public:
    game::Currency* currency = nullptr;
    int amount = 0;
    std::string icon;

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // After the base's: adds `amount`, flying the currency's attractor effect, reported at "IAP".
    void OnPurchaseSuccess(const std::optional<ProductData>& product) override;
};

} // namespace game
