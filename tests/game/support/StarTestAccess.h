#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/Star.h"

#include <utility>

namespace game {

// What tests set on a star in place of a builder, and what they read of the wiring.
struct StarTestAccess {
    static void SetBlank(Star& star, engine::Ref<engine::Image> value) { star._blank = std::move(value); }
    static void SetStar(Star& star, engine::Ref<engine::Image> value) { star._star = std::move(value); }
    static const engine::Ref<engine::Image>& StarImage(const Star& star) { return star._star; }
};

} // namespace game
