#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ShopCategoryItem;
class ShopData;
class SubCategory;

// The row of tabs shared by the category and sub-category views: tabs made from a prefab through
// the container, one marked selected, and their clicks reported by index.
class ShopTabsRow {
public:
    // Destroys the tabs and empties the list.
    void Clear();
    // A new tab from the prefab (or the default one) under `parent`, titled; null when no prefab makes one.
    ShopCategoryItem* Add(engine::DiContainer* container, const std::string& prefab, engine::Transform* parent, const std::string& title,
                          std::function<void(ShopCategoryItem*)> onClicked);
    // Marks that tab selected and the others unselected.
    void SetSelected(const ShopCategoryItem* tab);
    int IndexOf(const ShopCategoryItem* tab) const;
    ShopCategoryItem* At(int index) const;
    int Count() const { return static_cast<int>(_tabs.size()); }

private:
    std::vector<engine::Ref<ShopCategoryItem>> _tabs;
    std::vector<engine::SubscriptionToken> _tokens;
};

// The shop's category tabs, one per category, in order.
class ShopCategoriesView : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Signal<int> OnCategoriesClicked;
    std::string defaultCategoryItemTemplate;
    engine::Ref<engine::Transform> container;

    void Initialize(ShopData& shopData);
    void SpawnItems(ShopData& shopData);
    // Tab i's badge: category i can be bought from now.
    void UpdateNotifier(ShopData& shopData);
    void SelectItem(int index);
    void SetSelected(const ShopCategoryItem* tab) { _tabs.SetSelected(tab); }
    void ClearItems() { _tabs.Clear(); }
    const ShopTabsRow& Tabs() const { return _tabs; }

protected:
    void OnDestroy() override { ClearItems(); }
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::DiContainer* container) { _container = container; }
    void OnCategoryItemClicked(ShopCategoryItem* tab) { OnCategoriesClicked.Invoke(_tabs.IndexOf(tab)); }

    engine::DiContainer* _container = nullptr;
    ShopTabsRow _tabs;
};

} // namespace game
