/*
 * Makes the carousel's item effect configs known to the asset registry by name, so it has to run
 * before assets of these types are loaded.
 */
#include "game/Components/Selector/SelectorSetup.h"

#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AlphaConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/AnchoredPositionConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/RotationConfig.h"
#include "game/Components/Selector/Implementations/Coilfray/Scripts/Modifiers/Configs/SizeConfig.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterSelector() {
    // Each name is the "$type" value that the assets carry, so renaming one here means changing
    // those assets too.
    engine::AssetRegistry::RegisterType<AlphaConfig>("AlphaConfig");
    engine::AssetRegistry::RegisterType<AnchoredPositionConfig>("AnchoredPositionConfig");
    engine::AssetRegistry::RegisterType<RotationConfig>("RotationConfig");
    engine::AssetRegistry::RegisterType<SizeConfig>("SizeConfig");
}

} // namespace game
