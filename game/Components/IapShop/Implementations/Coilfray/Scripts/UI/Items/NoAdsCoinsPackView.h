#pragma once

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

namespace game {

class NoAdsCoinsProductConfig;

// The coins bundle in the shop: the coins it grants now, in short form. The coins fly from that text.
class NoAdsCoinsPackView : public IapShopItem {
public:
    engine::Ref<engine::Text> coinsAmountText;
    NoAdsCoinsProductConfig* noAdsCoinsProductConfig = nullptr;

    // Keeps the configuration as the coins bundle ("NoAdsCoinsProductConfig is wrong" when it is
    // not one), then as the base.
    void InitializeIapShopItemConfig(IapShopItemConfig* config) override;
    void SetupPersistentUI() override;
    void OnPurchaseClick() override;
};

} // namespace game
