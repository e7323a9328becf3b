/*
 * Registers the binding that supplies hit texts with their screen position converter; no two
 * injections share a ScreenHelper.
 */
#include "game/Components/Combat/Weapons/CombatComponentInstaller.h"

#include "game/Components/Helpers/IScreenPositionConverter.h"
#include "game/Components/Helpers/ScreenHelper.h"

#include "engine/di/DiContainer.h"

namespace game::Combat {

void CombatComponentInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<IScreenPositionConverter>().To<ScreenHelper>().AsTransient();
}

} // namespace game::Combat
