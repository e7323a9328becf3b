/*
 * Puts the references that were filled in on this component into the scene's container, leaving
 * out null ones. For the controller and the locations it also leaves out what an earlier installer
 * already supplied.
 */
#include "game/Scripts/Core/Boss/BossInstaller.h"

#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Boss/BossFightConfig.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void BossInstaller::InstallBindings(engine::DiContainer& container) {
    if (bossFightConfig) container.Bind<BossFightConfig>().FromInstance(bossFightConfig);
    else engine::Log::Error("[BossInstaller] No BossFightConfig; it is not bound");
    if (locationController && !container.HasBinding<LocationController>()) container.Bind<LocationController>().FromInstance(locationController);
    // Tested by the interface, so another source of IGetLocationConfig keeps the collection
    // unbound under its own type too.
    if (locations && !container.HasBinding<IGetLocationConfig>()) {
        container.BindInterfacesAndSelfTo<LocationCollection, IGetLocationConfig>().FromInstance(locations);
    }
}

} // namespace game
