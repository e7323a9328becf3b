#pragma once

#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/IapCategoryItem.h"

namespace engine {
class ScrollRect;
}

namespace game {

class MagneticScrollView;
class PageIndicators;

// A category whose items sit in a horizontal snapping list with one page dot per item.
class ListIapCategoryItem : public IapCategoryItem {
public:
    engine::Ref<PageIndicators> pageIndicators;
    engine::Ref<MagneticScrollView> magneticScrollView;

    // After the base's: one page dot per item configuration.
    void Initialize(IapShopCategoryConfig* categoryConfig) override;
    // The outer vertical list that vertical drags are handed to.
    void ProvideParentScrollRect(engine::ScrollRect* scrollRect);
    // Snaps the list to the entry at `index` (ignored when out of range).
    void FocusOnSubCategory(int index);
};

} // namespace game
