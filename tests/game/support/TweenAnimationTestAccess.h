#pragma once

#include "game/Plugins/TweenComponents/TweenAnimation.h"

namespace game {

// What tests set on the tween components in place of a builder, and what they read of the wiring.
struct TweenAnimationTestAccess {
    static void SetSettings(TweenAnimation& animation, TweenSettings value) { animation._settings = value; }
    static const TweenSettings& Settings(const TweenAnimation& animation) { return animation._settings; }
};

} // namespace game
