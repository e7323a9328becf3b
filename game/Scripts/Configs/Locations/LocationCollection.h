#pragma once

#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace engine {
class IntVariable;
}

namespace game {

// The road's locations in play order, the current location index and the round counter within
// the current location, and the arena environments the locations cycle through. (Evolution
// products and progress come with the lobby.)
//   {"$type": "LocationCollection", "locations": [{"$ref": "..."}], "environments": [{"$ref": "..."}],
//    "currentLocationIndex": {"$ref": "..."}, "roundCounter": {"$ref": "..."}}
class LocationCollection : public engine::Asset, public IGetLocationConfig, public IGetEnvironmentConfig {
public:
    std::vector<LocationConfig*> locations;
    std::vector<EnvironmentConfig*> environments;
    engine::IntVariable* currentLocationIndex = nullptr;
    engine::IntVariable* roundCounter = nullptr;
    bool overrideProgress = false;
    float overrideProgressValue = 0.0f;

    LocationConfig* GetCurrentLocation() const override;
    LocationConfig* GetLocation(int index) const override;
    EnvironmentConfig* GetEnvironmentConfig() const override;
    // How far the road is through the current location: (round counter - 1) / max(roundToComplete
    // - 1, 1); 0 without a current location or round counter.
    // While overridden, the override value instead.
    float GetLocationProgress() const;
    // Shows `progress` in place of the computed progress, when it is not below it (in memory only).
    void OverrideProgress(float progress);
    void ResetProgress();
    void Deserialize(const engine::AssetReader& reader) override;

private:
    float ComputedProgress() const;
};

} // namespace game
