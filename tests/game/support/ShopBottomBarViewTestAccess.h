#pragma once

#include "game/Modules/UIModule/Scripts/Shop/ShopBottomBarView.h"

#include <utility>

namespace game {

// What tests set on the shop template's views in place of a builder, and what they read of the wiring.
struct ShopBottomBarViewTestAccess {
    static void SetRewardButton(ShopBottomBarView& view, engine::Ref<ShopRewardButton> value) { view._rewardButton = std::move(value); }
    static void SetUnlockBtn(ShopBottomBarView& view, engine::Ref<UIButton> value) { view._unlockBtn = std::move(value); }
    static void SetPriceLabel(ShopBottomBarView& view, engine::Ref<engine::Text> value) { view._priceLabel = std::move(value); }
    static const engine::Ref<engine::Text>& PriceLabel(const ShopBottomBarView& view) { return view._priceLabel; }
};

} // namespace game
