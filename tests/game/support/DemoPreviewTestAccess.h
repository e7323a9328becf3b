#pragma once

#include "game/Modules/UIModule/ShopSample/Scripts/DemoPreview.h"

#include <utility>

namespace game {

// What tests set on the sample shop's preview in place of a builder.
struct DemoPreviewTestAccess {
    static void SetShopScreen(DemoPreview& preview, engine::Ref<ToolkitShopScreen> value) { preview._shopScreen = std::move(value); }
};

} // namespace game
