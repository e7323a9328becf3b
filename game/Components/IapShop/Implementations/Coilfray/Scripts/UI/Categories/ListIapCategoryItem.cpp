/*
 * Layers a snapping item list over the base category: set-up hands the configuration's item count
 * to the page dots, and the two other calls go straight on to the list, doing nothing when its
 * reference is empty.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/ListIapCategoryItem.h"

#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/PageIndicators.h"

namespace game {

void ListIapCategoryItem::Initialize(IapShopCategoryConfig* categoryConfig) {
    IapCategoryItem::Initialize(categoryConfig);
    // The base's set-up comes first; a null configuration spawns no dots.
    if (PageIndicators* dots = pageIndicators.Get(); dots && categoryConfig) dots->SpawnPageIndicators(static_cast<int>(categoryConfig->Items().size()));
}

void ListIapCategoryItem::ProvideParentScrollRect(engine::ScrollRect* scrollRect) {
    if (MagneticScrollView* list = magneticScrollView.Get()) list->ProvideParentScrollRect(scrollRect);
}

void ListIapCategoryItem::FocusOnSubCategory(int index) {
    if (MagneticScrollView* list = magneticScrollView.Get()) list->SnapToElement(index);
}

} // namespace game
