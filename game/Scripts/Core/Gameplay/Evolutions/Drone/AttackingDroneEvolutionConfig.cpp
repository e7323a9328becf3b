/*
 * Fills the attacking drone product from its asset, reading the shared product fields first, then
 * the drone's template and the Following step of its flight.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/Drone/AttackingDroneEvolutionConfig.h"

#include "game/Scripts/Core/Gameplay/Evolutions/Drone/DroneCalculatorConfigs.h"

#include "engine/assets/AssetReader.h"

namespace game {

void AttackingDroneEvolutionConfig::Deserialize(const engine::AssetReader& reader) {
    EvolutionProduct::Deserialize(reader);
    reader.Read("droneTemplate", droneTemplate);
    reader.ReadRef("followingDroneCalculatorConfig", followingDroneCalculatorConfig);
}

} // namespace game
