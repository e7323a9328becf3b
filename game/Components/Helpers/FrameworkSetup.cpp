/*
 * Registers the shared asset types by name, then the updater template and the effect prefabs, in
 * one call.
 */
#include "game/Components/Helpers/FrameworkSetup.h"

#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/Updater/UpdaterInstaller.h"
#include "game/Scripts/Helpers/FxManager/FxEffectConfig.h"
#include "game/Scripts/Helpers/FxManager/FxSettings.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterFrameworkHelpers() {
    using engine::AssetRegistry;
    // Each name is a string spelled separately from its class, so renaming a class leaves the
    // registered name as it was, and a new type needs its own line.
    AssetRegistry::RegisterType<CurvedValue>("CurvedValue");
    AssetRegistry::RegisterType<CurvedDoubleValue>("CurvedDoubleValue");
    AssetRegistry::RegisterType<LerpBetweenCurvesValue>("LerpBetweenCurvesValue");
    AssetRegistry::RegisterType<FxSettings>("FxSettings");
    AssetRegistry::RegisterType<FxEffectConfig>("FxEffectConfig");
    UpdaterInstaller::RegisterTemplate();
    RegisterEffectPrefabs();
}

} // namespace game
