/*
 * Shows a currency pack on top of the base's price and ownership, and names itself as the origin
 * of the currency's effect when pressed. The configuration is cast at each use, so no second
 * pointer has to be kept in step with itemConfig.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/CurrencyIapShopItem.h"

#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"
#include "game/Components/UI/UiSprites.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

CurrencyIapShopItemConfig* CurrencyIapShopItem::CurrencyConfig() const { return dynamic_cast<CurrencyIapShopItemConfig*>(itemConfig); }

void CurrencyIapShopItem::SetupPersistentUI() {
    IapShopItem::SetupPersistentUI();
    const CurrencyIapShopItemConfig* config = CurrencyConfig();
    if (!config) {
        engine::Log::Error("CurrencyConfig is null");
        return;
    }
    // An amount of 1000 with modifier 2 gives 500, with modifier 3 gives 333, the fraction
    // dropped. A modifier of 0 gives 0 and avoids the division.
    const int oldAmount = modifier == 0 ? 0 : config->amount / modifier;
    if (engine::Text* text = newAmountText.Get()) text->SetText(FloatToUiExtension::ToUiFormat(config->amount, "{0}"));
    if (engine::Text* text = oldAmountText.Get()) text->SetText(FloatToUiExtension::ToUiFormat(oldAmount, "{0}"));
    if (engine::Text* text = modifierText.Get()) text->SetText("x" + std::to_string(modifier));
    // A pack that names no icon keeps the sprite already there.
    if (engine::Image* icon = currencyIcon.Get(); icon && !config->icon.empty()) icon->SetSprite(UiSprites::Find(config->icon));
}

void CurrencyIapShopItem::OnPurchaseClick() {
    // Set before the purchase starts, so the origin is in place whenever the purchase completes.
    if (const CurrencyIapShopItemConfig* config = CurrencyConfig(); config && config->currency) config->currency->SetEffectFromTransform(transform());
    IapShopItem::OnPurchaseClick();
}

} // namespace game
