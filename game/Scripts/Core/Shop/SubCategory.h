#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/PrefabReference.h"

#include <string>

namespace game {

// A shop sub-category; the shop and the spawner use its identity.
class SubCategory : public engine::Asset {
public:
    const std::string& Title() const { return title; }
    // The sub-category's own tab template (unset: the shop's default tab).
    const engine::PrefabReference& CustomCategoryItemTemplate() const { return customCategoryItemTemplate; }
    // The template of its shop cells.
    const engine::PrefabReference& ShopItemTemplate() const { return shopItemTemplate; }

    void Deserialize(const engine::AssetReader& reader) override {
        engine::Asset::Deserialize(reader);
        reader.Read("title", title);
        reader.Read("customCategoryItemTemplate", customCategoryItemTemplate);
        reader.Read("shopItemTemplate", shopItemTemplate);
    }

    std::string title;
    engine::PrefabReference customCategoryItemTemplate;
    engine::PrefabReference shopItemTemplate;
};

} // namespace game
