#pragma once

#include "game/Components/Combat/Weapons/WeaponStats.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <string>
#include <vector>

namespace game::Combat {

// One weapon of the collection ({"$type": "WeaponConfig"}).
class WeaponConfig : public engine::Asset {
public:
    std::string weaponId;
    // A prefab whose tree holds a Weapon.
    engine::PrefabReference weaponTemplate;
    WeaponStats* weaponProperties = nullptr;
    // The icon's sprite name.
    std::string weaponIcon;

    void Deserialize(const engine::AssetReader& reader) override;
};

// Finds weapon configurations by id.
class IWeaponConfigProvider {
public:
    virtual ~IWeaponConfigProvider() = default;
    // The configuration with this id, or the default one (which may be null).
    virtual WeaponConfig* GetWeaponConfig(const std::string& id) const = 0;
};

// The game's weapons ({"$type": "WeaponCollection"}).
class WeaponCollection : public engine::Asset, public IWeaponConfigProvider {
public:
    std::vector<WeaponConfig*> weaponConfigs;
    WeaponConfig* defaultWeaponConfig = nullptr;

    // The first configuration with this id; otherwise logs an error and answers the default.
    WeaponConfig* GetWeaponConfig(const std::string& id) const override;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game::Combat
