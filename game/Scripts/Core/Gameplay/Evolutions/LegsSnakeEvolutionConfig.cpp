/*
 * Reads the common product fields, then the leg spacing, which is stored as read, zero included.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/LegsSnakeEvolutionConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void LegsSnakeEvolutionConfig::Deserialize(const engine::AssetReader& reader) {
    EvolutionProduct::Deserialize(reader);
    reader.Read("legsFrequency", legsFrequency);
}

} // namespace game
