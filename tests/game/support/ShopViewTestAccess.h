#pragma once

#include "game/Modules/UIModule/Scripts/Shop/ShopView.h"

#include <utility>

namespace game {

// What tests set on the shop template's views in place of a builder.
struct ShopViewTestAccess {
    static void SetShopItemTemplate(ShopView& view, engine::PrefabReference value) { view._shopItemTemplate = value; }
    static void SetContent(ShopView& view, engine::Ref<engine::Transform> value) { view._content = std::move(value); }
    static void SetShopBottomBarView(ShopView& view, engine::Ref<ShopBottomBarView> value) { view._shopBottomBarView = std::move(value); }
    static void SetScrollbar(ShopView& view, engine::Ref<engine::Scrollbar> value) { view._scrollbar = std::move(value); }
};

} // namespace game
