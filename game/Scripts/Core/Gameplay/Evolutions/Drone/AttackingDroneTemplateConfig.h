#pragma once

#include "game/Components/Utils/ValuesCombiner/BaseCalculatorConfig.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionCalculatorTypes.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

namespace Combat {
class ProjectileWeaponProperties;
}

// The tuning of the drone template: its flight and turret pipelines, its gun and its reach.
//   {"$type": "AttackingDroneTemplateConfig", "positionConfigs": [{"$ref": "..."}], "turretRotationConfigs": [...],
//    "weaponProperties": {"$ref": "Combat/DroneWeapon"}, "detectionRadius": 15, "targetUpdateInterval": 0.2}
class AttackingDroneTemplateConfig : public engine::Asset {
public:
    std::vector<BaseCalculatorConfig<AttackDroneMovementType>*> positionConfigs;
    std::vector<BaseCalculatorConfig<AttackDroneRotationType>*> turretRotationConfigs;
    Combat::ProjectileWeaponProperties* weaponProperties = nullptr;
    // The tracker's sphere, in units of a head of scale 1.
    float detectionRadius = 15.0f;
    float targetUpdateInterval = 0.2f;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
