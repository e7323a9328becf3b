#pragma once

#include "engine/signals/Signal.h"

namespace game {

class ItemData;
class SnakeSkinConfig;

// What the skin shop needs of the battle pass: whether a tier is complete, which tier grants an
// item, the progress popup focused on a skin, and the notice of a claimed tier reward. The battle
// pass binds it; without a binding the shop treats every tier as not reached.
class IShopPassAccess {
public:
    virtual ~IShopPassAccess() = default;
    virtual bool IsTierCompleted(int tierIndex) const = 0;
    // The 1-based number of the tier whose rewards grant the item; 0 when no tier does.
    virtual int TierNumberOf(const ItemData& item) const = 0;
    // Opens the battle-pass popup focused on the skin's tier (null: no focus).
    virtual void OpenBattlePassPopup(SnakeSkinConfig* skin) = 0;
    // Raised whenever a tier reward has been claimed.
    virtual engine::Signal<>& RewardClaimed() = 0;
};

} // namespace game
