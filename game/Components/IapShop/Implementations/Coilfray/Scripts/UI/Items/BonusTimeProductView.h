#pragma once

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

namespace game {

class BonusTimeProductConfig;

// The bonus-time product in the shop; its text's own {0} becomes the product's seconds.
class BonusTimeProductView : public IapShopItem {
public:
    engine::Ref<engine::Text> bonusTimeText;
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;

    // Keeps the configuration as the bonus-time product (an error when it is not one), then as the base.
    void InitializeIapShopItemConfig(IapShopItemConfig* config) override;
    void SetupPersistentUI() override;
};

} // namespace game
