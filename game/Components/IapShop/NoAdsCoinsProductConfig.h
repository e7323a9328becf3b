#pragma once

#include "game/Components/IapShop/NonConsumableIapShopItemConfig.h"

#include <vector>

namespace game {

class Currency;
class UpgradeVariable;

// A one-time bundle of coins (with no ads), worth as much as the listed upgrades cost now.
// Fields besides the base's: "currency" ({"$ref"}), "coinsModifier", "upgradeVariables" ([{"$ref"}]).
class NoAdsCoinsProductConfig : public NonConsumableIapShopItemConfig {
public:
    game::Currency* currency = nullptr;
    int coinsModifier = 1;
    std::vector<UpgradeVariable*> upgradeVariables;

    // The sum of the upgrades' current prices, times coinsModifier.
    int GetCoinsAmount() const;

    void Deserialize(const engine::AssetReader& reader) override;

protected:
    // After the base's: adds GetCoinsAmount without an effect, reported at the empty place.
    void OnPurchaseSuccess(const std::optional<ProductData>& product) override;
};

} // namespace game
