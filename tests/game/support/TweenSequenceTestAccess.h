#pragma once

#include "game/Plugins/TweenComponents/TweenSequence.h"

#include <utility>

namespace game {

// What tests set on the tween components in place of a builder, and what they read of the wiring.
struct TweenSequenceTestAccess {
    static void SetLoopsCount(TweenSequence& sequence, int value) { sequence._loopsCount = value; }
    static void SetTweens(TweenSequence& sequence, std::vector<TweenSettings> value) { sequence._tweens = std::move(value); }
    // The records, which tests read and edit as a designer would.
    static std::vector<TweenSettings>& Tweens(TweenSequence& sequence) { return sequence._tweens; }
};

} // namespace game
