/*
 * Makes UpgradeVariable known to the asset registry under the type name "UpgradeVariable".
 */
#include "game/Components/SimpleUpgrades/SimpleUpgradesSetup.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterSimpleUpgrades() { engine::AssetRegistry::RegisterType<UpgradeVariable>("UpgradeVariable"); }

} // namespace game
