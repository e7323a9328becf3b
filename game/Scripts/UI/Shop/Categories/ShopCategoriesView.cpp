/*
 * Turns the shop's categories into a row of clickable tabs. ShopTabsRow keeps the tabs and their
 * click tokens in two parallel lists, and the view rebuilds the row from the shop data and passes
 * a click on as the tab's index. A click changes no look by itself: the selected tab changes only
 * through SelectItem or SetSelected.
 */
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void ShopTabsRow::Clear() {
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (ShopCategoryItem* tab = _tabs[i].Get()) {
            // Unsubscribed before the tab is destroyed, so that a late click cannot reach the old
            // callback.
            tab->OnClicked.Unsubscribe(_tokens[i]);
            engine::GameObject::Destroy(tab->gameObject());
        }
    }
    _tabs.clear();
    _tokens.clear();
}

ShopCategoryItem* ShopTabsRow::Add(engine::DiContainer* container, const std::string& prefab, engine::Transform* parent,
                                   const std::string& title, std::function<void(ShopCategoryItem*)> onClicked) {
    engine::GameObject* object = container ? container->InstantiatePrefab(prefab, parent) : nullptr;
    ShopCategoryItem* tab = object ? object->GetComponentInChildren<ShopCategoryItem>(true) : nullptr;
    if (!tab) {
        engine::Log::Error("[ShopCategoriesView] No tab template '{0}'", prefab);
        // A prefab without a tab component has already been spawned, so it is removed here instead
        // of staying in the row.
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    tab->SetTitle(title);
    // Tab and token are added together, after the failure exit, because Clear pairs them by index.
    _tabs.emplace_back(tab);
    _tokens.push_back(tab->OnClicked.Subscribe(std::move(onClicked)));
    return tab;
}

void ShopTabsRow::SetSelected(const ShopCategoryItem* tab) {
    for (const auto& entry : _tabs) {
        // A null tab matches no live entry, so passing null unselects the whole row.
        if (ShopCategoryItem* live = entry.Get()) live->SetSelected(live == tab);
    }
}

int ShopTabsRow::IndexOf(const ShopCategoryItem* tab) const {
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (_tabs[i].Get() == tab) return static_cast<int>(i);
    }
    return -1;
}

ShopCategoryItem* ShopTabsRow::At(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return _tabs[static_cast<std::size_t>(index)].Get();
}

void ShopCategoriesView::Initialize(ShopData& shopData) {
    SpawnItems(shopData);
    // Badges go on existing tabs, so this has to follow the spawning.
    UpdateNotifier(shopData);
}

void ShopCategoriesView::SpawnItems(ShopData& shopData) {
    ClearItems();
    engine::Transform* parent = container.Get() ? container.Get() : transform();
    // Captured in place of a bare this, so a click that arrives after the view is gone does
    // nothing.
    engine::Ref<ShopCategoriesView> self(this);
    for (ShopData::CategoryData& category : shopData.CategoriesList()) {
        const engine::PrefabReference& own = category.CategoryItemTemplate();
        // A category's own template wins over the default one.
        _tabs.Add(_container, own.IsSet() ? own.name : defaultCategoryItemTemplate, parent, category.Title(), [self](ShopCategoryItem* tab) {
            if (ShopCategoriesView* view = self.Get()) view->OnCategoryItemClicked(tab);
        });
    }
}

void ShopCategoriesView::UpdateNotifier(ShopData& shopData) {
    auto& categories = shopData.CategoriesList();
    // Stops at the shorter list: with 3 tabs and 5 categories, only indexes 0 to 2 are visited.
    for (int i = 0; i < _tabs.Count() && i < static_cast<int>(categories.size()); ++i) {
        if (ShopCategoryItem* tab = _tabs.At(i)) tab->SetPurchaseNotifier(categories[static_cast<std::size_t>(i)].CanPurchase(nullptr));
    }
}

// An index outside the row, such as -1, yields a null tab and so clears the selection.
void ShopCategoriesView::SelectItem(int index) { _tabs.SetSelected(_tabs.At(index)); }

} // namespace game
