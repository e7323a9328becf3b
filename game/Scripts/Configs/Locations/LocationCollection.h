#pragma once

#include "game/Scripts/Configs/Locations/IGetLocationConfig.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace engine {
class IntVariable;
}

namespace game {

// The road's locations in play order, the current location index and the round counter within
// the current location. (Environments, evolution products and progress come with the lobby.)
//   {"$type": "LocationCollection", "locations": [{"$ref": "..."}],
//    "currentLocationIndex": {"$ref": "..."}, "roundCounter": {"$ref": "..."}}
class LocationCollection : public engine::Asset, public IGetLocationConfig {
public:
    std::vector<LocationConfig*> locations;
    engine::IntVariable* currentLocationIndex = nullptr;
    engine::IntVariable* roundCounter = nullptr;

    LocationConfig* GetCurrentLocation() const override;
    LocationConfig* GetLocation(int index) const override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
