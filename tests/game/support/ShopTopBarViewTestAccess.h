#pragma once

#include "game/Modules/UIModule/Scripts/Shop/ShopTopBarView.h"

#include <utility>

namespace game {

// What tests set on the shop template's views in place of a builder.
struct ShopTopBarViewTestAccess {
    static void SetTopBarItemTemplate(ShopTopBarView& view, engine::PrefabReference value) { view._topBarItemTemplate = value; }
    static void SetContent(ShopTopBarView& view, engine::Ref<engine::Transform> value) { view._content = std::move(value); }
};

} // namespace game
