#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace game {

// The paid bonus-time product: a non-consumable store product that adds its whole seconds to the
// round timer once per level.
//   {"$type": "BonusTimeProductConfig", "productId": "com.wexogames.coilfray_bonus_time", "bonusTime": 30}
// The id is the store product id: the application identifier, "_" and the product name.
class BonusTimeProductConfig : public engine::Asset {
public:
    std::string productId = "bonus_time";
    // Whole seconds added once per level.
    int bonusTime = 30;

    // True when the store reports the product as bought; false while the store has not started.
    // Each call logs "Non-consumable item <id> is purchased: <answer>".
    virtual bool IsPurchased() const;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
