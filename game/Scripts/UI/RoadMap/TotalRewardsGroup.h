#pragma once

#include "game/Scripts/UI/RoadMap/RewardTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
class UiParticleSystem;
} // namespace engine

namespace game {

class AssetTakeRewardEvent;
class BaseRewardData;
class CurrencyRewardItem;
class LocationRewardConfig;

// The totals row of the rewarding popup: one total per currency, in order of first appearance.
// Rewards of other kinds (skins) are kept one by one, shown where a template for their kind exists,
// and granted once each on a claim, whether shown or not.
class TotalRewardsGroup : public engine::Component {
public:
    engine::Ref<engine::Transform> rewardsContainer;
    std::vector<RewardTemplate> rewardTemplates;
    engine::Ref<engine::UiParticleSystem> effect;
    // Where the rewards of other kinds are asked for (the reward handler listens).
    AssetTakeRewardEvent* takeRewardEvent = nullptr;

    // Starts the effect, then adds each reward of the entry to its total (a new total when none
    // takes it). A null entry adds nothing.
    void AddReward(const LocationRewardConfig* entry);
    // A new total from the first template of the data's type (none without one, or when the
    // template carries no CurrencyRewardItem), holding the data's amount (1 for non-currency kinds).
    void CreateNewRewardItem(const BaseRewardData* data);
    // Claims every total with the modifier, in order, then asks once for each reward of another
    // kind (a modifier does not multiply a skin).
    void ClaimRewards(int modifier);
    // Destroys every total and forgets the other rewards.
    void ClearRewards();
    // Stops the effect and clears the totals.
    void Dispose();

    std::vector<CurrencyRewardItem*> items() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::vector<engine::Ref<CurrencyRewardItem>> _items;
    std::vector<std::shared_ptr<BaseRewardData>> _otherRewards;
};

} // namespace game
