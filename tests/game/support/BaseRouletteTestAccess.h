#pragma once

#include "game/Modules/Roulette/Scripts/BaseRoulette.h"

#include <utility>

namespace game {

// What tests set on a roulette in place of a builder.
struct BaseRouletteTestAccess {
    static void SetArrow(BaseRoulette& roulette, engine::Ref<Arrow> value) { roulette._arrow = std::move(value); }
    static void SetRectSize(SimpleRoulette& roulette, engine::Vector2 value) { roulette._rectSize = value; }
};

} // namespace game
