#pragma once

#include "game/WexoToolKit/UIElements/RateUs/RateUsScaleAnimation.h"

namespace game {

// What tests set on the rate-us press animation in place of a builder.
struct RateUsScaleAnimationTestAccess {
    static void SetLoops(RateUsScaleAnimation& animation, int value) { animation._loops = value; }
};

} // namespace game
