#pragma once

#include "game/Components/BattlePass/IPassComponent.h"

namespace testsupport {

// A battle pass that is complete or not, as the test sets it, and has no tiers to speak of.
class FixedPass : public game::IPassComponent {
public:
    bool completed = false;

    float GetTierProgress(int) const override { return completed ? 1.0f : 0.0f; }
    float GetTotalProgress() const override { return completed ? 1.0f : 0.0f; }
    int GetCurrentTierIndex() const override { return 0; }
    bool IsBattlePassCompleted() const override { return completed; }
    bool IsTierCompleted(int) const override { return completed; }
    bool CanClaimAnyReward() const override { return false; }
    bool CanClaimRewardAccordingToProgress(int) const override { return completed; }
};

} // namespace testsupport
