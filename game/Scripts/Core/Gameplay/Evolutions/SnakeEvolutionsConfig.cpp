/*
 * Loads the list of evolution products from its asset, after the base asset has read its own part.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/SnakeEvolutionsConfig.h"

#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/assets/AssetReader.h"

namespace game {

void SnakeEvolutionsConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("evolutionConfigs", evolutionConfigs);
}

} // namespace game
