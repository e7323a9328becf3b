#pragma once

#include "game/Scripts/Configs/Locations/IGetEnvironmentConfig.h"
#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"
#include "game/Scripts/Core/Gameplay/Growth/ILocationGrowthSource.h"

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace engine {
class IntVariable;
}

namespace game {

class EvolutionProduct;

// The road's locations in play order, the arena environments the locations cycle through, the
// current location index and the round counter within the current location, and the evolution
// products whose ownership speeds up the progress through a location. It is also what growth reads
// of the current location: its boss score and the progress.
//   {"$type": "LocationCollection", "evolutionProducts": [{"$ref": "..."}], "locations": [{"$ref": "..."}],
//    "environmentConfigs": [{"$ref": "..."}], "currentLocationIndex": {"$ref": "..."}, "roundCounter": {"$ref": "..."},
//    "overrideProgress": false, "overrideProgressValue": 0}
class LocationCollection : public engine::Asset, public IGetLocationConfig, public IGetEnvironmentConfig, public ILocationGrowthSource {
public:
    std::vector<EvolutionProduct*> evolutionProducts;
    std::vector<LocationConfig*> locations;
    std::vector<EnvironmentConfig*> environmentConfigs;
    engine::IntVariable* currentLocationIndex = nullptr;
    engine::IntVariable* roundCounter = nullptr;
    // While set, overrideProgressValue is the progress.
    bool overrideProgress = false;
    float overrideProgressValue = 0.0f;

    LocationConfig* GetCurrentLocation() const override;
    LocationConfig* GetLocation(int index) const override;
    EnvironmentConfig* GetEnvironmentConfig() const override;

    // How many listed evolution products are bought and switched on.
    int BoughtEvolutionProducts() const;
    // How far the player is through the current location: (round counter - 1 + bought evolutions) /
    // max(roundToComplete - 1, 1), not clamped (owned evolutions can push it past 1); the override
    // while it is set; 0 without a current location or round counter.
    float GetLocationProgress() const;
    // The current location's boss score; 0 without a location or boss.
    int BossNutritionScore() const override;
    float LocationProgress() const override { return GetLocationProgress(); }
    // Replaces the progress with `progress` when that is not below the computed progress.
    void OverrideProgress(float progress);
    // Back to the computed progress.
    void ResetProgress();
    // Logs the soft cap of every round of every location.
    void PrintSoftCaps() const;
    // The text PrintSoftCaps logs between its header and footer lines.
    std::string SoftCapsText() const;

    void Deserialize(const engine::AssetReader& reader) override;

private:
    float ComputedProgress() const;
};

} // namespace game
