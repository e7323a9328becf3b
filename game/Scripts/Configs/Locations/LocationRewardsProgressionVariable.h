#pragma once

#include "game/Components/AssetExtensions/JsonAssetVariable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace game {

// Per location index, the index of the last road-map entry already claimed (-1 for none).
struct LocationRewardsProgression {
    std::vector<int> progression;
};

void to_json(nlohmann::json& json, const LocationRewardsProgression& value);
void from_json(const nlohmann::json& json, LocationRewardsProgression& value);

// The saved claim progress of the road map, stored as indented JSON {"progression": [..]} under the
// asset's key (when "saved").
//   {"$type": "LocationRewardsProgressionVariable", "key": "location_rewards_progression", "saved": true}
class LocationRewardsProgressionVariable : public JsonAssetVariable<LocationRewardsProgression> {
public:
    // No entries.
    std::shared_ptr<LocationRewardsProgression> CreateDefaultValue() const override;

    // The last claimed entry of the location, after the list has grown (in memory only) with -1
    // entries up to that index. A negative index claims nothing and answers -1.
    int GetProgressionIndex(int locationIndex);
    // Stores a new record whose entry for the location is `value` (listeners told, saved when saved).
    // A negative index changes nothing.
    void SetProgressionIndex(int locationIndex, int value);

private:
    // Appends -1 until the list has an entry at the index; changes the current record in place.
    void CheckProgression(int locationIndex);
};

} // namespace game
