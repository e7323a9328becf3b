#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

namespace game {

class LocationCollection;

// Binds the location collection, one instance, as itself, IGetLocationConfig and
// IGetEnvironmentConfig. Field: "locationCollection".
//   {"$type": "LocationsInstaller", "locationCollection": {"$ref": "Gameplay/Locations/LocationCollection"}}
class LocationsInstaller : public engine::Asset, public engine::Installer {
public:
    LocationCollection* locationCollection = nullptr;

    void Deserialize(const engine::AssetReader& reader) override;
    // Logs and binds nothing without a collection.
    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the location asset types that the level loop does not register itself.
void RegisterLocations();

} // namespace game
