/*
 * Static one-line functions that store or return fields of a ShopItemView. A setter only assigns
 * and calls no method of the view, so it does not itself redraw anything. A getter returns a
 * reference to the view's own field, so it shows later changes and must not be used after the view
 * is gone.
 */
#pragma once

#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"

#include <utility>

namespace game {

// What tests set on the shop template's views in place of a builder, and what they read of the wiring.
struct ShopItemViewTestAccess {
    // The sprite comes by value: a caller passing its own shared_ptr keeps its share, and the move
    // hands the parameter's share on.
    static void SetOpenedCell(ShopItemView& view, std::shared_ptr<engine::Sprite> value) { view._openedCell = std::move(value); }
    static void SetLockedCell(ShopItemView& view, std::shared_ptr<engine::Sprite> value) { view._lockedCell = std::move(value); }
    static void SetImageBg(ShopItemView& view, engine::Ref<engine::Image> value) { view._imageBg = std::move(value); }
    static void SetImage(ShopItemView& view, engine::Ref<engine::Image> value) { view._image = std::move(value); }
    static void SetImageHolder(ShopItemView& view, engine::Ref<engine::GameObject> value) { view._imageHolder = std::move(value); }
    static const std::shared_ptr<engine::Sprite>& OpenedCell(const ShopItemView& view) { return view._openedCell; }
    static const std::shared_ptr<engine::Sprite>& LockedCell(const ShopItemView& view) { return view._lockedCell; }
    static const engine::Ref<engine::Image>& ImageBg(const ShopItemView& view) { return view._imageBg; }
    static const engine::Ref<engine::Image>& Image(const ShopItemView& view) { return view._image; }
    static const engine::Ref<engine::GameObject>& ImageHolder(const ShopItemView& view) { return view._imageHolder; }
};

} // namespace game
