#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "engine/assets/Asset.h"
#include "engine/assets/PrefabReference.h"

#include <string>
#include <vector>

namespace game {

class IapShopItemConfig;

// One category of the paid-product shop: its title, its items in order, the template of its view
// and the item template of the items without their own. Fields: "productType", "categoryTitle",
// "items" ([{"$ref"}]), "categoryTemplate" ({"$prefab"}), "defaultItemTemplate" ({"$prefab"}).
class IapShopCategoryConfig : public engine::Asset {
public:
    game::ProductType productType = game::ProductType::Consumable;
    std::string categoryTitle;
    std::vector<IapShopItemConfig*> items;
    engine::PrefabReference categoryTemplate;
    engine::PrefabReference defaultItemTemplate;

    game::ProductType ProductType() const { return productType; }
    const std::string& CategoryTitle() const { return categoryTitle; }
    const std::vector<IapShopItemConfig*>& Items() const { return items; }
    const engine::PrefabReference& CategoryTemplate() const { return categoryTemplate; }
    const engine::PrefabReference& DefaultItemTemplate() const { return defaultItemTemplate; }

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
