/*
 * Builds the view of one shop category. Initialize stores the configuration, writes the title and
 * rebuilds the item views; each view is instantiated from a template, given its item configuration
 * and remembered so that ClearItems can destroy it. Injection has to come before Initialize if the
 * items are to receive their dependencies.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/IapCategoryItem.h"

#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopItemConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/IapShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

void IapCategoryItem::InjectDependencies(engine::DiContainer& container) {
    engine::Component::InjectDependencies(container);
    _container = &container;
}

// Null is accepted: the title becomes empty and the old items are removed with none made in their
// place.
void IapCategoryItem::Initialize(IapShopCategoryConfig* categoryConfig) {
    _categoryConfig = categoryConfig;
    if (engine::Text* title = categoryTitle.Get()) title->SetText(categoryConfig ? categoryConfig->CategoryTitle() : std::string());
    SetupItems();
}

void IapCategoryItem::SetupItems() {
    // Runs before the checks, so calling Initialize again replaces the items instead of adding to
    // them.
    ClearItems();
    engine::RectTransform* container = itemContainer.Get();
    if (!_categoryConfig || !container) return;
    for (IapShopItemConfig* config : _categoryConfig->Items()) {
        if (!config) continue;
        // The flag alone decides: an item marked as having its own template doesn't fall back to
        // the category's when that template is unset, and is skipped.
        const engine::PrefabReference& itemTemplate = config->HasCustomTemplate() ? config->ItemTemplate() : _categoryConfig->DefaultItemTemplate();
        if (!itemTemplate.IsSet()) continue;
        engine::GameObject* made = _container ? engine::Prefab::InstantiateWith(itemTemplate.name, container, *_container)
                                              : engine::Prefab::Instantiate(itemTemplate.name, container);
        IapShopItem* item = made ? made->GetComponent<IapShopItem>() : nullptr;
        if (!item) {
            engine::Log::Error("[IapCategoryItem] The template '{0}' makes no paid-product item", itemTemplate.name);
            // The instance is already parented to the container, so leaving it would show a stray
            // object in the list.
            if (made) engine::GameObject::Destroy(made);
            continue;
        }
        item->InitializeIapShopItemConfig(config);
        _items.emplace_back(item);
    }
    // Lays the new items out now, so sizes and positions are current when this method returns.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

void IapCategoryItem::ClearItems() {
    for (const engine::Ref<IapShopItem>& item : _items) {
        // A view destroyed elsewhere leaves an empty reference, which is skipped.
        if (IapShopItem* alive = item.Get()) engine::GameObject::Destroy(alive->gameObject());
    }
    _items.clear();
}

} // namespace game
