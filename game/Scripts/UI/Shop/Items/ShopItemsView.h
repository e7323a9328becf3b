#pragma once

#include "game/Components/Selector/Core/UIScroller.h"
#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace game {

class ShopItem;
class ShopItemsPageItem;

// The items of the shop's current sub-category as a carousel of pages, each a grid of
// pageDimensions.x x pageDimensions.y cells. The player swipes between pages and taps a cell.
class ShopItemsView : public UIScroller {
public:
    ENGINE_INJECT_CONSTRUCT(UIScroller)

    engine::Signal<ShopItem*> OnItemClicked;
    // The prefab of one page (a ShopItemsPageItem).
    std::string pageItemTemplate;
    engine::Vector2 pageDimensions{3.0f, 2.0f};

    // Rebuilds the pages for the category's sub-category.
    void Initialize(ShopData::CategoryData* category, SubCategory* subCategory);
    // Snaps to page p (clamped); nothing without pages.
    void SelectPage(int page);
    // Selects cell i of the page chosen last (-1: nothing).
    void SelectItem(int index);
    // Every page refreshes its cells; only `selected` keeps its outline.
    void UpdateItems(const ShopItem* selected);

    // Cells per page: pageDimensions.x x pageDimensions.y truncated.
    int ItemsPerPage() const { return static_cast<int>(pageDimensions.x * pageDimensions.y); }
    // The page nearest the centre, or null.
    ShopItemsPageItem* CurrentPageItem() const;
    const std::vector<engine::Ref<ShopItemsPageItem>>& Pages() const { return _pages; }

protected:
    void SpawnItems() override;
    void ClearItems() override;

private:
    void Construct(engine::DiContainer* container);
    ShopItemsPageItem* SpawnPageItem(ShopData::CategoryData* category, std::vector<ItemData*> items);
    void ShopItemOnOnClicked(ShopItem* cell);

    engine::DiContainer* _container = nullptr;
    ShopData::CategoryData* _category = nullptr;
    SubCategory* _subCategory = nullptr;
    std::vector<engine::Ref<ShopItemsPageItem>> _pages;
    std::vector<engine::SubscriptionToken> _pageTokens;
};

} // namespace game
