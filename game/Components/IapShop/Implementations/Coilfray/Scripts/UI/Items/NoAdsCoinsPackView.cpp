/*
 * Shows the coins of a no-ads bundle next to the base's price and starts the coins' effect from
 * that text.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/NoAdsCoinsPackView.h"

#include "game/Components/IapShop/NoAdsCoinsProductConfig.h"
#include "game/Module/Utils/Scripts/Extensions/FloatToUiExtension.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace game {

void NoAdsCoinsPackView::InitializeIapShopItemConfig(IapShopItemConfig* config) {
    // Kept before the base's call, which leads to SetupPersistentUI and its use of this pointer.
    // On a wrong type it is null: the price still shows, the coins are skipped.
    noAdsCoinsProductConfig = dynamic_cast<NoAdsCoinsProductConfig*>(config);
    if (!noAdsCoinsProductConfig) engine::Log::Error("NoAdsCoinsProductConfig is wrong");
    IapShopItem::InitializeIapShopItemConfig(config);
}

void NoAdsCoinsPackView::SetupPersistentUI() {
    IapShopItem::SetupPersistentUI();
    engine::Text* text = coinsAmountText.Get();
    if (noAdsCoinsProductConfig && text) text->SetText(FloatToUiExtension::ToUiFormat(noAdsCoinsProductConfig->GetCoinsAmount(), "{0}"));
}

void NoAdsCoinsPackView::OnPurchaseClick() {
    engine::Text* text = coinsAmountText.Get();
    // The origin is set ahead of the purchase; if the text, the currency or the bundle is missing,
    // the purchase goes on without it.
    if (noAdsCoinsProductConfig && noAdsCoinsProductConfig->currency && text) noAdsCoinsProductConfig->currency->SetEffectFromTransform(text->transform());
    IapShopItem::OnPurchaseClick();
}

} // namespace game
