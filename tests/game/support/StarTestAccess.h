#pragma once

#include "game/Modules/UIModule/Scripts/UIItems/Star.h"

#include <utility>

namespace game {

// What tests set on a star in place of a builder.
struct StarTestAccess {
    static void SetBlank(Star& star, engine::Ref<engine::Image> value) { star._blank = std::move(value); }
    static void SetStar(Star& star, engine::Ref<engine::Image> value) { star._star = std::move(value); }
};

} // namespace game
