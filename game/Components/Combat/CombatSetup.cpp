/*
 * Registers the combat asset types with AssetRegistry under fixed names, then calls
 * RegisterFighting, so a single call to RegisterCombat covers both.
 */
#include "game/Components/Combat/CombatSetup.h"

#include "game/Components/Combat/Fighting/FightingSetup.h"
#include "game/Components/Combat/Health/Core/Events/AssetDamageEvent.h"
#include "game/Components/Combat/Health/Core/Events/AssetDeathEvent.h"
#include "game/Components/Combat/Weapons/CombatComponentInstaller.h"
#include "game/Components/Combat/Weapons/ProjectileProperties.h"
#include "game/Components/Combat/Weapons/WeaponCollection.h"
#include "game/Components/Combat/Weapons/WeaponStats.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterCombat() {
    using engine::AssetRegistry;
    // Prefixed: the level loop registers its own "AssetDeathEvent".
    AssetRegistry::RegisterType<Combat::Events::AssetDamageEvent>("Combat/AssetDamageEvent");
    // The string is given separately from the C++ type, so the two may differ, as the prefix
    // shows.
    AssetRegistry::RegisterType<Combat::Events::AssetDeathEvent>("Combat/AssetDeathEvent");
    // The names from here on carry no prefix, so a type registered elsewhere must not reuse them;
    // a clash would need a prefix like the one on the two events above.
    AssetRegistry::RegisterType<Combat::WeaponStats>("WeaponStats");
    AssetRegistry::RegisterType<Combat::ProjectileWeaponProperties>("ProjectileWeaponProperties");
    AssetRegistry::RegisterType<Combat::ProjectileProperties>("ProjectileProperties");
    AssetRegistry::RegisterType<Combat::ProjectileDecal>("ProjectileDecal");
    AssetRegistry::RegisterType<Combat::WeaponConfig>("WeaponConfig");
    AssetRegistry::RegisterType<Combat::WeaponCollection>("WeaponCollection");
    AssetRegistry::RegisterType<Combat::CombatComponentInstaller>("CombatComponentInstaller");
    Combat::RegisterFighting();
}

} // namespace game
