#pragma once

#include "game/Plugins/TweenComponents/TweenSequence.h"

#include <utility>

namespace game {

// What tests set on the tween components in place of a builder.
struct TweenSequenceTestAccess {
    static void SetLoopsCount(TweenSequence& sequence, int value) { sequence._loopsCount = value; }
    static void SetTweens(TweenSequence& sequence, std::vector<TweenSettings> value) { sequence._tweens = std::move(value); }
    // The records as AddNew leaves them, for tests to read and change one before the next copy.
    static std::vector<TweenSettings>& Tweens(TweenSequence& sequence) { return sequence._tweens; }
};

} // namespace game
