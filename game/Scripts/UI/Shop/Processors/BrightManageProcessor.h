#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

namespace game {

// Asks for the monetisation consent at "shop_skin". It never completes: the shop refreshes on the
// consent's agreed event, and the consent listener equips the consent skins.
class BrightManageProcessor : public ShopManageProcessor {
public:
    static constexpr const char* PLACEMENT = "shop_skin";

    void Process(ItemData& item, std::function<void()> onComplete) override;
};

} // namespace game
