#pragma once

#include "engine/signals/Signal.h"

namespace game {

// What the battle pass gives its tutorial. The chosen tier reward (its tier rewards config)
// announces every change of its claimed flag; the battle-pass popup switches its tutorial highlight
// (on: overlay and highlight on, scroll view off; off: the reverse) and says when it closes with
// the highlight still on (the tutorial was left unfinished).
class ITutorialTierReward {
public:
    virtual ~ITutorialTierReward() = default;
    // Raised with the reward's claimed flag whenever its stored value changes.
    virtual engine::Signal<bool>& ClaimedChanged() = 0;
};

class IBattlePassTutorialHighlight {
public:
    virtual ~IBattlePassTutorialHighlight() = default;
    virtual void ChangeHighlightState(bool enabled) = 0;
    // Raised when the popup closes while its tutorial highlight is on.
    virtual engine::Signal<>& TutorialClosed() = 0;
};

} // namespace game
