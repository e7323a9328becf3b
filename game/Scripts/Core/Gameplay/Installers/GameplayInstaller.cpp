/*
 * Registers the arena's scene objects and environment source in the container, then adds the chunk
 * bindings.
 */
#include "game/Scripts/Core/Gameplay/Installers/GameplayInstaller.h"

#include "game/Components/Chunks/ChunkComponentInstaller.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Arena/SceneReferences.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void GameplayInstaller::InstallBindings(engine::DiContainer& container) {
    // A null pointer is reported instead of bound, and the remaining bindings still go in.
    if (locationController) container.Bind<LocationController>().FromInstance(locationController);
    else engine::Log::Error("[GameplayInstaller] No location controller; LocationController is not bound");
    if (sceneReferences) container.Bind<SceneReferences>().FromInstance(sceneReferences);
    else engine::Log::Error("[GameplayInstaller] No scene references; SceneReferences is not bound");
    // An environment source bound earlier wins, so the order of installers matters. A missing
    // collection is skipped without a log entry.
    if (locations && !container.HasBinding<IGetEnvironmentConfig>()) {
        container.Bind<IGetEnvironmentConfig>().To<LocationCollection>().FromInstance(locations);
    }
    container.Install<ChunkComponentInstaller>();
}

} // namespace game
