/*
 * Loads weapon configurations from assets and looks them up by id. Each WeaponConfig ties an id to
 * a prefab, statistics and an icon name, while the collection holds the list and a fallback that a
 * lookup reads without changing.
 */
#include "game/Components/Combat/Weapons/WeaponCollection.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game::Combat {

void WeaponConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("weaponId", weaponId);
    reader.Read("weaponTemplate", weaponTemplate);
    reader.ReadRef("weaponProperties", weaponProperties);
    reader.Read("weaponIcon", weaponIcon);
}

WeaponConfig* WeaponCollection::GetWeaponConfig(const std::string& id) const {
    for (WeaponConfig* config : weaponConfigs) {
        // A list entry may be null, so it is tested before its id is read.
        if (config && config->weaponId == id) return config;
    }
    engine::Log::Error("[WeaponCollection] Weapon with id {} not found in weapon collection so returning default weapon", id);
    return defaultWeaponConfig;
}

void WeaponCollection::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("weaponConfigs", weaponConfigs);
    reader.ReadRef("defaultWeaponConfig", defaultWeaponConfig);
}

} // namespace game::Combat
