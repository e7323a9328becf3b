#pragma once

#include "game/Components/Combat/Health/Core/Data/BodyPartType.h"
#include "game/Components/Combat/Weapons/FireMode.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"

#include <vector>

namespace game::Combat {

// A damage factor for one body zone.
struct DamageToBodyPart {
    BodyPartType bodyPart = BodyPartType::Unknown;
    float damageModifier = 1.0f;

    void Deserialize(const engine::AssetReader& reader) {
        reader.Read("bodyPart", bodyPart);
        reader.Read("damageModifier", damageModifier);
    }
};

// A weapon's statistics ({"$type": "WeaponStats"}).
class WeaponStats : public engine::Asset {
public:
    float baseDamage = 10.0f;
    // Set: every zone takes baseDamage. Clear: damageToBodyParts scales the zones it lists.
    bool hasCustomDamageToBodyParts = false;
    std::vector<DamageToBodyPart> damageToBodyParts;
    // Rounds per minute.
    float fireRate = 600.0f;
    float reloadDuration = 2.0f;
    int magazineCapacity = 30;
    Combat::FireMode fireMode = Combat::FireMode::SemiAuto;
    int burstCount = 3;
    bool autoReloadWhenEmpty = false;

    float FireRate() const { return fireRate; }
    float ReloadDuration() const { return reloadDuration; }
    int MagazineCapacity() const { return magazineCapacity; }
    Combat::FireMode FireMode() const { return fireMode; }
    int BurstCount() const { return burstCount; }
    bool AutoReloadWhenEmpty() const { return autoReloadWhenEmpty; }
    // Seconds between shots: 60 / fireRate.
    float FireInterval() const { return 60.0f / fireRate; }

    // The damage dealt to `zone` (see hasCustomDamageToBodyParts).
    float GetDamage(BodyPartType zone) const;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game::Combat
