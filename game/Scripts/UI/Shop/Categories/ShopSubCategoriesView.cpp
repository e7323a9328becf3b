/*
 * Builds the row of sub-category tabs, marks one of them and reports a click as the tab's index in
 * the row. Initialize spawns the tabs into a ShopTabsRow and then sets their badges. The number of
 * tabs decides both how the container is aligned and whether a selection scrolls, so
 * SetupContainer has to run after the spawning.
 */
#include "game/Scripts/UI/Shop/Categories/ShopSubCategoriesView.h"

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopSubCategoriesView::Initialize(ShopData::CategoryData& category) {
    SpawnItems(category);
    UpdateNotifier(category);
}

void ShopSubCategoriesView::SpawnItems(ShopData::CategoryData& category) {
    ClearItems();
    engine::Transform* parent = container.Get() ? static_cast<engine::Transform*>(container.Get()) : transform();
    engine::Ref<ShopSubCategoriesView> self(this);
    for (SubCategory* subCategory : category.AvailableSubCategories()) {
        if (!subCategory) continue;
        const engine::PrefabReference& own = subCategory->CustomCategoryItemTemplate();
        // A sub-category's own template wins over the default one. The callback keeps a Ref
        // instead of this, so a click that arrives once the view is gone finds null and does
        // nothing.
        _tabs.Add(_container, own.IsSet() ? own.name : defaultCategoryItemTemplate, parent, subCategory->Title(), [self](ShopCategoryItem* tab) {
            if (ShopSubCategoriesView* view = self.Get()) view->OnSubCategoryItemClicked(tab);
        });
    }
    SetupContainer();
}

void ShopSubCategoriesView::SetupContainer() {
    engine::RectTransform* rect = container.Get();
    if (!rect) return;
    // With the default threshold of 4, four tabs give x = 0.5 and five give x = 0. Pivot and both
    // anchors take the same point, so the zero position below puts the row exactly at the centre
    // or the left edge.
    const engine::Vector2 edge = HasScroller() ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 0.5f};
    rect->SetPivot(edge);
    rect->SetAnchors(edge, edge);
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void ShopSubCategoriesView::UpdateNotifier(ShopData::CategoryData& category) {
    const auto& subCategories = category.AvailableSubCategories();
    for (int i = 0; i < _tabs.Count() && i < static_cast<int>(subCategories.size()); ++i) {
        if (ShopCategoryItem* tab = _tabs.At(i)) tab->SetPurchaseNotifier(category.CanPurchase(subCategories[static_cast<std::size_t>(i)]));
    }
}

void ShopSubCategoriesView::SelectSubCategory(int index) {
    if (index == -1) return;
    ShopCategoryItem* tab = _tabs.At(index);
    _tabs.SetSelected(tab);
    if (!tab || !HasScroller()) return;
    // Newly spawned tabs may not have been laid out yet; without the rebuild the scroll could work
    // from stale positions.
    if (engine::RectTransform* rect = container.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (AutoScrollList* list = autoScrollList.Get()) list->ScrollToObject(tab->gameObject());
}

void ShopSubCategoriesView::OnSubCategoryItemClicked(ShopCategoryItem* tab) {
    OnSubCategoriesClicked.Invoke(_tabs.IndexOf(tab));
    _tabs.SetSelected(tab);
}

} // namespace game
