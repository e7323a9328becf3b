#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"

namespace game {

// Shows the subscription offer, placed at the item's product name; the shop refreshes when the
// offer closes. Without the toolkit's subscriptions it logs and refreshes at once.
class SubManageProcessor : public ShopManageProcessor {
public:
    void Process(ItemData& item, std::function<void()> onComplete) override;
};

} // namespace game
