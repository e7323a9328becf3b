#pragma once

#include "game/Components/IapShop/NonConsumableIapShopItemConfig.h"

namespace game {

// The bonus-time product: a store non-consumable that adds its whole seconds to the round timer
// once per level, for every level once bought. Sold as "<application id>_bonus_time".
//   {"$type": "BonusTimeProductConfig", "productId": "bonus_time", "bonusTime": 30}
class BonusTimeProductConfig : public NonConsumableIapShopItemConfig {
public:
    BonusTimeProductConfig() { productId = game::ProductId::bonus_time; }

    // Whole seconds added once per level.
    int bonusTime = 30;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
