#pragma once

#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"

#include <utility>

namespace game {

// What tests set on the shop template's views in place of a builder, and what they read of the wiring.
struct TopBarItemTestAccess {
    static void SetActiveBtn(TopBarItem& item, std::shared_ptr<engine::Sprite> value) { item._activeBtn = std::move(value); }
    static void SetUnActiveBtn(TopBarItem& item, std::shared_ptr<engine::Sprite> value) { item._unActiveBtn = std::move(value); }
    static void SetBg(TopBarItem& item, engine::Ref<engine::Image> value) { item._bg = std::move(value); }
    static void SetLogo(TopBarItem& item, engine::Ref<engine::Image> value) { item._logo = std::move(value); }
    static const engine::Ref<engine::Image>& Bg(const TopBarItem& item) { return item._bg; }
    static const std::shared_ptr<engine::Sprite>& UnActiveBtn(const TopBarItem& item) { return item._unActiveBtn; }
};

} // namespace game
