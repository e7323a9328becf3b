/*
 * Loads a battle pass track from its asset, each class reading its base's fields before its own,
 * and looks up the reward set of a tier by index.
 */
#include "game/Components/BattlePass/PassTrackConfig.h"

#include "game/Components/BattlePass/TierRewardsConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

void PassTrackConfig::Deserialize(const engine::AssetReader& reader) {
    BasePurchasable::Deserialize(reader);
    reader.Read("trackName", trackName);
    reader.Read("tierRewards", tierRewards);
}

TierRewardsConfig* PassTrackConfig::GetTierRewardsConfig(int tierIndex) const {
    // Tiers count from 0: with 20 sets, 19 passes and 20 is refused. The stored pointer is
    // returned unchecked.
    if (tierIndex < 0 || tierIndex >= GetTierCount()) {
        engine::Log::Warning("PassTrackConfig '{0}': Tier index {1} is out of range!", name(), tierIndex);
        return nullptr;
    }
    return tierRewards[static_cast<std::size_t>(tierIndex)];
}

void CoilfrayPassTrack::Deserialize(const engine::AssetReader& reader) {
    PassTrackConfig::Deserialize(reader);
    reader.Read("defaultSingleRewardTemplate", defaultSingleRewardTemplate);
}

} // namespace game
