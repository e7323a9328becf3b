/*
 * Splits the items of a sub-category into pages and runs them as a carousel on top of UIScroller.
 * SpawnItems cuts the list into chunks, and SpawnPageItem turns each chunk into a page, subscribes
 * to it and registers it with the scroller. A click travels from the cell through its page to
 * ShopItemOnOnClicked, which informs the view's listeners and then moves the outline. The pages
 * are tracked both here and in the base class, so ClearItems has to empty both.
 */
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"

#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

void ShopItemsView::Construct(engine::DiContainer* container) { _container = container; }

void ShopItemsView::Initialize(ShopData::CategoryData* category, SubCategory* subCategory) {
    // SpawnItems takes its input from these two fields, so they are set before the base
    // initialisation runs.
    _category = category;
    _subCategory = subCategory;
    UIScroller::Initialize();
}

void ShopItemsView::ClearItems() {
    for (std::size_t i = 0; i < _pages.size(); ++i) {
        if (ShopItemsPageItem* page = _pages[i].Get()) {
            page->OnItemClicked.Unsubscribe(_pageTokens[i]);
            engine::GameObject::Destroy(page->gameObject());
        }
    }
    _pages.clear();
    _pageTokens.clear();
    UIScroller::ClearItems();
}

void ShopItemsView::SpawnItems() {
    ClearItems();
    if (!_category) return;
    const std::size_t perPage = static_cast<std::size_t>(std::max(0, ItemsPerPage()));
    std::vector<ItemData*> chunk;
    for (ItemData* item : _category->GetItemsBySubCategory(_subCategory)) {
        chunk.push_back(item);
        // With the default 3 x 2 grid, 14 items make pages of 6, 6 and 2; the last one is spawned
        // after the loop. A page size of 0 never matches, so all items land on a single page.
        if (perPage > 0 && chunk.size() == perPage) {
            SpawnPageItem(_category, std::move(chunk));
            // A moved-from vector is valid but its content is unspecified; clear makes it surely
            // empty for the next page.
            chunk.clear();
        }
    }
    if (!chunk.empty()) SpawnPageItem(_category, std::move(chunk));
    SetCurrentItemIndex(0);
    CheckClosestItemChanged();
}

ShopItemsPageItem* ShopItemsView::SpawnPageItem(ShopData::CategoryData* category, std::vector<ItemData*> items) {
    engine::GameObject* object = _container ? _container->InstantiatePrefab(pageItemTemplate, ItemContainer()) : nullptr;
    ShopItemsPageItem* page = object ? object->GetComponentInChildren<ShopItemsPageItem>(true) : nullptr;
    if (!page) {
        engine::Log::Error("[ShopItemsView] No page template '{0}'", pageItemTemplate);
        if (object) engine::GameObject::Destroy(object);
        return nullptr;
    }
    page->Initialize(_subCategory, category, std::move(items));
    engine::Ref<ShopItemsView> self(this);
    _pageTokens.push_back(page->OnItemClicked.Subscribe([self](ShopItem* cell) {
        if (ShopItemsView* view = self.Get()) view->ShopItemOnOnClicked(cell);
    }));
    // The page count is read before this page is added, so the first page sits at 0, the second at
    // one spacing and the third at two. A page that failed above leaves no gap.
    page->SetScrollValue(ItemSpacing() * static_cast<float>(_pages.size()));
    _pages.emplace_back(page);
    AddScrollItem(page);
    return page;
}

void ShopItemsView::ShopItemOnOnClicked(ShopItem* cell) {
    OnItemClicked.Invoke(cell);
    // The listeners run first, so during their calls the outline is still on the previous cell.
    if (ShopItemsPageItem* page = CurrentPageItem()) page->SetSelected(cell);
}

void ShopItemsView::SelectPage(int page) {
    // Needed for the clamp below: with no pages the upper bound would be -1, under the lower bound
    // of 0, which std::clamp does not allow. With 5 pages, a request for 7 goes to index 4 and one
    // for -2 to index 0.
    if (_pages.empty()) return;
    const int index = std::clamp(page, 0, static_cast<int>(_pages.size()) - 1);
    ShopItemsPageItem* target = _pages[static_cast<std::size_t>(index)].Get();
    StartMagnettingTween(target ? CalculateShiftAmount(target) : 0.0f, index);
}

void ShopItemsView::SelectItem(int index) {
    if (index == -1 || _pages.empty()) return;
    const int current = std::clamp(CurrentItemIndex(), 0, static_cast<int>(_pages.size()) - 1);
    // The page answers by raising OnItemClicked, which comes back through ShopItemOnOnClicked, so
    // a selection from code takes the same path as a tap.
    if (ShopItemsPageItem* page = _pages[static_cast<std::size_t>(current)].Get()) page->SelectItem(index);
}

void ShopItemsView::UpdateItems(const ShopItem* selected) {
    for (const auto& page : _pages) {
        // Pages that do not hold the selected cell clear their outlines, which leaves at most one
        // outlined cell in the whole carousel.
        if (ShopItemsPageItem* live = page.Get()) live->UpdateItems(selected);
    }
}

ShopItemsPageItem* ShopItemsView::CurrentPageItem() const { return dynamic_cast<ShopItemsPageItem*>(CurrentClosestItem()); }

} // namespace game
