/*
 * Loads a reference to the location collection and hands that one object to the dependency
 * container under its own type and three interfaces. A separate function makes two location asset
 * types known to the asset registry by name.
 */
#include "game/Scripts/Configs/Locations/LocationsInstaller.h"

#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void LocationsInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("locationCollection", locationCollection);
}

void LocationsInstaller::InstallBindings(engine::DiContainer& container) {
    if (!locationCollection) {
        engine::Log::Error("[LocationsInstaller] No location collection to bind");
        return;
    }
    // All four types resolve to the loaded asset itself, ILocationGrowthSource included, so its
    // users share one state.
    container.BindInterfacesAndSelfTo<LocationCollection, IGetLocationConfig, IGetEnvironmentConfig, ILocationGrowthSource>().FromInstance(locationCollection);
}

void RegisterLocations() {
    // The string is the name that an asset's "$type" gives.
    engine::AssetRegistry::RegisterType<LocationRewardsProgressionVariable>("LocationRewardsProgressionVariable");
    engine::AssetRegistry::RegisterType<LocationsInstaller>("LocationsInstaller");
}

} // namespace game
