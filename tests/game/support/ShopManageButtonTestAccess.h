#pragma once

#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"

namespace game {

// What tests read of a shop manage button a builder wired.
struct ShopManageButtonTestAccess {
    static const engine::Ref<engine::Button>& Button(const ShopManageButton& button) { return button._button; }
};

} // namespace game
