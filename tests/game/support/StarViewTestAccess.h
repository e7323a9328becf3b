#pragma once

#include "game/WexoToolKit/UIElements/RateUs/StarView.h"

namespace game {

// What tests read of a rate-us star a builder wired.
struct StarViewTestAccess {
    static const engine::Ref<engine::Button>& Button(const StarView& star) { return star._button; }
};

} // namespace game
