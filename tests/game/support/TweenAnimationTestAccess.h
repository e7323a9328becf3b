#pragma once

#include "game/Plugins/TweenComponents/TweenAnimation.h"

namespace game {

// What tests set on the tween components in place of a builder.
struct TweenAnimationTestAccess {
    static void SetSettings(TweenAnimation& animation, TweenSettings value) { animation._settings = value; }
};

} // namespace game
