#pragma once

#include "game/Components/UI/Scripts/CurrencyAd/BonusCurrencyAdItem.h"

namespace game {

// A rewarded currency button with a fixed reward.
class SimpleCurrencyAdItem : public BonusCurrencyAdItem {
public:
    int amount = 0;

    int GetRewardAmount() const override { return amount; }
};

} // namespace game
