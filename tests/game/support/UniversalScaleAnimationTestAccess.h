#pragma once

#include "game/WexoToolKit/UIElements/Subscriptions/UniversalScaleAnimation.h"

namespace game {

// What tests set on an offer screen's pulse in place of a builder.
struct UniversalScaleAnimationTestAccess {
    static void SetLoops(UniversalScaleAnimation& animation, int value) { animation._loops = value; }
    static void SetDuration(UniversalScaleAnimation& animation, float value) { animation._duration = value; }
};

} // namespace game
