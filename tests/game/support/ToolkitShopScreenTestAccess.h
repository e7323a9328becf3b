/*
 * Gives tests direct hold of the fields of a ToolkitShopScreen. The setters assign without calling
 * the screen, so a test can fill them in any order, and the getters hand back references into the
 * screen instead of copies.
 */
#pragma once

#include "game/Modules/UIModule/Scripts/Screens/ToolkitShopScreen.h"

#include <utility>

namespace game {

// What tests set on the sample shop screen in place of a builder, and what they read of the wiring.
struct ToolkitShopScreenTestAccess {
    static void SetShopData(ToolkitShopScreen& screen, ShopData* value) { screen._shopData = value; }
    static void SetShopTopBarView(ToolkitShopScreen& screen, engine::Ref<ShopTopBarView> value) { screen._shopTopBarView = std::move(value); }
    static void SetShopView(ToolkitShopScreen& screen, engine::Ref<ShopView> value) { screen._shopView = std::move(value); }
    static void SetCurrency(ToolkitShopScreen& screen, Currency* value) { screen._currency = value; }
    static void SetBlocker(ToolkitShopScreen& screen, engine::Ref<engine::GameObject> value) { screen._blocker = std::move(value); }
    // Appends where the other setters replace: two calls leave two entries, even for the same
    // transform, and a null still adds one. Growing the vector can move its entries, so a
    // reference to one entry should not be kept across this call.
    static void AddConfetti(ToolkitShopScreen& screen, engine::Transform* value) { screen._confettiVfx.emplace_back(value); }
    static void SetOnClose(ToolkitShopScreen& screen, engine::Ref<UIButton> value) { screen._onClose = std::move(value); }
    // Stores the callback without running it; an empty function replaces the earlier one too.
    static void SetCloseShopDelegate(ToolkitShopScreen& screen, std::function<void()> value) { screen._closeShopDelegate = std::move(value); }
    static const engine::Ref<UIButton>& OnClose(const ToolkitShopScreen& screen) { return screen._onClose; }
    static const std::vector<engine::Ref<engine::Transform>>& ConfettiVfx(const ToolkitShopScreen& screen) { return screen._confettiVfx; }
    static const engine::Ref<engine::GameObject>& Blocker(const ToolkitShopScreen& screen) { return screen._blocker; }
};

} // namespace game
