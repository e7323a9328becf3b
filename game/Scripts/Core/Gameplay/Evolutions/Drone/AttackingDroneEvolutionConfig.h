#pragma once

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/assets/PrefabReference.h"

namespace game {

class FollowingDroneCalculatorConfig;

// The attacking drone product ("Gameplay/Snake/Evolutions/AttackingDroneEvolutionConfig"):
//   {"$type": "AttackingDroneEvolutionConfig", "droneTemplate": {"$prefab": "Gameplay/Snake/Evolutions/AttackingDrone"},
//    "followingDroneCalculatorConfig": {"$ref": "Gameplay/Snake/Evolutions/Drone/Following"}, ...}
class AttackingDroneEvolutionConfig : public EvolutionProduct {
public:
    // The drone cloned for the player's snake; its root carries a SnakeDroneAssistant.
    engine::PrefabReference droneTemplate;
    // The Following step of the drone's flight; its baseSpeed is set to the owner's speed.
    FollowingDroneCalculatorConfig* followingDroneCalculatorConfig = nullptr;

    SnakeEvolutionType EvolutionType() const override { return SnakeEvolutionType::AttackingDrone; }
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
