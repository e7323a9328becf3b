#pragma once

#include "game/Components/UI/Scripts/CurrencyAd/BonusCurrencyAdItem.h"

#include <vector>

namespace game {

class UpgradeVariable;

// A rewarded-ad currency button that offers exactly what the listed upgrades cost now, and keeps its
// text up to date as they are upgraded.
class UpgradesBasedCurrencyAdItem : public BonusCurrencyAdItem {
public:
    std::vector<UpgradeVariable*> upgrades;

    // The sum of the upgrades' current prices.
    int GetRewardAmount() const override;

protected:
    // Follows each upgrade's changes.
    void OnInited() override;
    void OnDestroy() override;

private:
    std::vector<std::pair<UpgradeVariable*, engine::SubscriptionToken>> _tokens;
};

} // namespace game
