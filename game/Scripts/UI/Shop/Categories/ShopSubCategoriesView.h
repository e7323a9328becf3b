#pragma once

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class AutoScrollList;

// The sub-category tabs of the current category. Up to itemsThresholdToEnableScroller tabs sit
// centred; more start at the left edge and the row scrolls the selected tab into view.
class ShopSubCategoriesView : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    engine::Signal<int> OnSubCategoriesClicked;
    std::string defaultCategoryItemTemplate;
    engine::Ref<engine::RectTransform> container;
    engine::Ref<AutoScrollList> autoScrollList;
    int itemsThresholdToEnableScroller = 4;

    void Initialize(ShopData::CategoryData& category);
    void SpawnItems(ShopData::CategoryData& category);
    // Tab i's badge: sub-category i of the category can be bought from now.
    void UpdateNotifier(ShopData::CategoryData& category);
    // -1 does nothing; otherwise tab j is marked and, in a scrolling row, scrolled to the centre.
    void SelectSubCategory(int index);
    void SetSelected(const ShopCategoryItem* tab) { _tabs.SetSelected(tab); }
    // Left-aligned and scrolling with more tabs than the threshold, centred otherwise.
    void SetupContainer();
    void ClearItems() { _tabs.Clear(); }
    bool HasScroller() const { return _tabs.Count() > itemsThresholdToEnableScroller; }
    const ShopTabsRow& Tabs() const { return _tabs; }

protected:
    void OnDestroy() override { ClearItems(); }
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::DiContainer* container) { _container = container; }
    void OnSubCategoryItemClicked(ShopCategoryItem* tab);

    engine::DiContainer* _container = nullptr;
    ShopTabsRow _tabs;
};

} // namespace game
