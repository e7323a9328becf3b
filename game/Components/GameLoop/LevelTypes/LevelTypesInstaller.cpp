/*
 * Binds the level types collection under its interface alone, so level code can ask the container
 * for IGetLevelType but not for the asset class behind it.
 */
#include "game/Components/GameLoop/LevelTypes/LevelTypesInstaller.h"

#include "game/Components/GameLoop/LevelTypes/LevelTypesCollection.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void LevelTypesInstaller::InstallBindings(engine::DiContainer& container) {
    if (!levelTypesCollection) {
        engine::Log::Error("[LevelTypesInstaller] No level types collection; IGetLevelType is not bound");
        return;
    }
    container.BindInterfacesTo<LevelTypesCollection, IGetLevelType>().FromInstance(levelTypesCollection);
}

} // namespace game
