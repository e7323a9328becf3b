/*
 * Passes each reward on unchanged to a handler it holds but does not own, so the handler must
 * outlive it; with a null handler, a claim does nothing.
 */
#pragma once

#include "game/Components/BattlePass/IRewardClaimer.h"
#include "game/Components/Rewards/IRewardHandler.h"

namespace game {

// Hands every claimed reward to the reward handler.
class BattlePassRewardClaimer : public IRewardClaimer {
public:
    explicit BattlePassRewardClaimer(IRewardHandler* rewardHandler) : _rewardHandler(rewardHandler) {}

    void ClaimReward(const BaseRewardData* rewardData) override {
        if (_rewardHandler) _rewardHandler->TakeReward(rewardData);
    }

private:
    IRewardHandler* _rewardHandler = nullptr;
};

} // namespace game
