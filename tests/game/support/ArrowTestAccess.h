#pragma once

#include "game/Modules/Roulette/Scripts/Arrow.h"

#include <utility>

namespace game {

// What tests set on the roulette's arrow in place of a builder.
struct ArrowTestAccess {
    static void SetArrow(Arrow& arrow, engine::Ref<engine::Transform> value) { arrow._arrow = std::move(value); }
};

} // namespace game
