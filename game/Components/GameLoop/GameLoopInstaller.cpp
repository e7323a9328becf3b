/*
 * Hands the already built level loop to the container under its base type, so that users of
 * GameLoopBase need not know which loop the scene runs.
 */
#include "game/Components/GameLoop/GameLoopInstaller.h"

#include "game/Components/GameLoop/GameLoopBase.h"

#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"

namespace game {

void GameLoopInstaller::InstallBindings(engine::DiContainer& container) {
    if (!gameLoop) {
        engine::Log::Error("[GameLoopInstaller] No level loop; GameLoopBase is not bound");
        return;
    }
    container.Bind<GameLoopBase>().FromInstance(gameLoop);
}

} // namespace game
