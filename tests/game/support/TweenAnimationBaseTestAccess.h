#pragma once

#include "game/Plugins/TweenComponents/TweenAnimationBase.h"

namespace game {

// What tests set on the tween components in place of a builder.
struct TweenAnimationBaseTestAccess {
    // The behaviour a builder configures: play on create, events, ...
    static AnimationBehaviour& Behaviour(TweenAnimationBase& animation) { return animation._behaviour; }
};

} // namespace game
