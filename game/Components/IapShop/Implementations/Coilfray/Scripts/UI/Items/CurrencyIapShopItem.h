#pragma once

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

namespace engine {
class Image;
}

namespace game {

class CurrencyIapShopItemConfig;

// A currency pack: the amount in short form, the amount it would be without the pack's modifier,
// the modifier ("x2") and the pack's icon. The coins fly from the pressed pack.
class CurrencyIapShopItem : public IapShopItem {
public:
    int modifier = 1;
    engine::Ref<engine::Text> newAmountText;
    engine::Ref<engine::Text> oldAmountText;
    engine::Ref<engine::Text> modifierText;
    engine::Ref<engine::Image> currencyIcon;

    // The configuration when it is a currency pack, else null.
    CurrencyIapShopItemConfig* CurrencyConfig() const;

    // After the base's: the amounts, the modifier and the icon ("CurrencyConfig is null" without a pack).
    void SetupPersistentUI() override;
    // The currency's effect starts at this view, then the base's purchase.
    void OnPurchaseClick() override;
};

} // namespace game
