#pragma once

#include "game/Components/PurchaseableEntities/BasePurchasable.h"

#include <string>
#include <vector>

namespace game {

class TierRewardsConfig;

// One track of the battle pass: a purchasable entity (its rule decides whether it is free or must be
// bought) holding one reward set per tier. Fields: "trackName", "tierRewards" (list of {"$ref"}).
class PassTrackConfig : public BasePurchasable {
public:
    std::string trackName = "Free Track";
    std::vector<TierRewardsConfig*> tierRewards;

    void Deserialize(const engine::AssetReader& reader) override;

    const std::string& TrackName() const { return trackName; }
    const std::vector<TierRewardsConfig*>& TierRewards() const { return tierRewards; }
    int GetTierCount() const { return static_cast<int>(tierRewards.size()); }
    // The tier's set; null with a warning when the index is out of range.
    TierRewardsConfig* GetTierRewardsConfig(int tierIndex) const;
};

// The game's track: names the popup item template of its rewards. Field "defaultSingleRewardTemplate"
// (a prefab name).
class CoilfrayPassTrack : public PassTrackConfig {
public:
    std::string defaultSingleRewardTemplate;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
