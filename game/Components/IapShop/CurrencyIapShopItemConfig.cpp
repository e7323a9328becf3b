/*
 * Extends a consumable purchase with a payout: once the purchase succeeds, the configured amount
 * is added to the linked currency.
 */
#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"

namespace game {

void CurrencyIapShopItemConfig::OnPurchaseSuccess(const std::optional<ProductData>& product) {
    ConsumableIapShopItemConfig::OnPurchaseSuccess(product);
    // The link is tested first because the effect is also read from the currency; with none
    // linked, only the base's handling runs.
    if (currency) currency->AddToValue(amount, currency->attractorFx, std::nullopt, "IAP");
}

void CurrencyIapShopItemConfig::Deserialize(const engine::AssetReader& reader) {
    ConsumableIapShopItemConfig::Deserialize(reader);
    reader.ReadRef("currency", currency);
    reader.Read("amount", amount);
    reader.Read("icon", icon);
}

} // namespace game
