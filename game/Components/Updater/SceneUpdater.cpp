/*
 * Passes the engine's frame update on to the tick list while the updater is active.
 */
#include "game/Components/Updater/SceneUpdater.h"

namespace game {

void SceneUpdater::Update() {
    if (_isActive) _onUpdate.Invoke();
}

} // namespace game
