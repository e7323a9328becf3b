/*
 * Binds the two concrete fighting asset classes to the type names their data uses; the
 * FightingProperties base gets none here.
 */
#include "game/Components/Combat/Fighting/FightingSetup.h"

#include "game/Components/Combat/Fighting/FightingProperties.h"

#include "engine/assets/AssetRegistry.h"

namespace game::Combat {

void RegisterFighting() {
    engine::AssetRegistry::RegisterType<MeleeFightingProperties>("MeleeFightingProperties");
    engine::AssetRegistry::RegisterType<AttackVariantConfig>("AttackVariantConfig");
}

} // namespace game::Combat
