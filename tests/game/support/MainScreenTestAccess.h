#pragma once

#include "game/Modules/UIModule/Scripts/Screens/MainScreen.h"

#include <utility>

namespace game {

// What tests set on the sample main screen in place of a builder, and what they read of the wiring.
struct MainScreenTestAccess {
    static void SetShopBtn(MainScreen& screen, engine::Ref<UIButton> value) { screen._shopBtn = std::move(value); }
    static void SetShopButtonView(MainScreen& screen, engine::Ref<ShopButtonView> value) { screen._shopButtonView = std::move(value); }
    static void SetLevelPlayDelegate(MainScreen& screen, std::function<void()> value) { screen._levelPlayDelegate = std::move(value); }
    static void SetShopEnterDelegate(MainScreen& screen, std::function<void()> value) { screen._shopEnterDelegate = std::move(value); }
    static const engine::Ref<UIButton>& ShopBtn(const MainScreen& screen) { return screen._shopBtn; }
};

} // namespace game
