/*
 * Fills a shop category from its asset: the base class reads its part first, then each field is
 * read by its key, the items as references to their own configurations.
 */
#include "game/Components/IapShop/IapShopCategoryConfig.h"

#include "game/Components/IapShop/IapShopItemConfig.h"

#include "engine/assets/AssetReader.h"

namespace game {

void IapShopCategoryConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("productType", productType);
    reader.Read("categoryTitle", categoryTitle);
    reader.Read("items", items);
    reader.Read("categoryTemplate", categoryTemplate);
    reader.Read("defaultItemTemplate", defaultItemTemplate);
}

} // namespace game
