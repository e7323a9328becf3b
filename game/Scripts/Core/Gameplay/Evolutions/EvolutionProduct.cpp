/*
 * Reads the purchasable's own fields first, then the title and icon that evolution products add.
 */
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"

#include "engine/assets/AssetReader.h"

namespace game {

void EvolutionProduct::Deserialize(const engine::AssetReader& reader) {
    EquippablePurchaseable::Deserialize(reader);
    reader.Read("title", title);
    reader.Read("iconTemplate", iconTemplate);
}

} // namespace game
