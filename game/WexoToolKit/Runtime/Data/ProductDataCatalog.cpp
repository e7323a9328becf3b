/*
 * Fills the product list from its asset, after the base class has read its part.
 */
#include "game/WexoToolKit/Runtime/Data/ProductDataCatalog.h"

#include "engine/assets/AssetReader.h"

namespace game {

void ProductDataCatalog::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("Products", Products);
}

} // namespace game
