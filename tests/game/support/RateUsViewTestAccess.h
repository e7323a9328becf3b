#pragma once

#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

namespace game {

// What tests read of a rate-us prompt a builder wired.
struct RateUsViewTestAccess {
    static const engine::Ref<RateUsScaleAnimation>& OkButtonAnimation(const RateUsView& view) { return view._okButtonAnimation; }
    static const engine::Ref<RateUsScaleAnimation>& CloseButtonAnimation(const RateUsView& view) { return view._closeButtonAnimation; }
    static const std::vector<engine::Ref<StarView>>& StarViews(const RateUsView& view) { return view._starViews; }
};

} // namespace game
