/*
 * Pays out coins when a purchase succeeds, with the amount worked out from upgrade prices at that
 * moment, so the same product can give different amounts as prices change.
 */
#include "game/Components/IapShop/NoAdsCoinsProductConfig.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"

namespace game {

int NoAdsCoinsProductConfig::GetCoinsAmount() const {
    int sum = 0;
    for (const UpgradeVariable* upgrade : upgradeVariables) {
        if (upgrade) sum += upgrade->GetCurrentPrice();
    }
    // Prices of 100 and 250 with a modifier of 2 give 700; an empty list gives 0.
    return sum * coinsModifier;
}

void NoAdsCoinsProductConfig::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    NonConsumableIapShopItemConfig::OnPurchaseSuccess(product);
    if (currency) currency->AddToValue(GetCoinsAmount(), FxEnum::None, std::nullopt, "");
}

void NoAdsCoinsProductConfig::Deserialize(const engine::AssetReader& reader) {
    NonConsumableIapShopItemConfig::Deserialize(reader);
    reader.ReadRef("currency", currency);
    reader.Read("coinsModifier", coinsModifier);
    reader.Read("upgradeVariables", upgradeVariables);
}

} // namespace game
