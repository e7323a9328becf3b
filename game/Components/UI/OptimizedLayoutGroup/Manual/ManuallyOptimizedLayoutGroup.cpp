/*
 * Keeps only the items near the visible part of a scroll view switched on. Start gathers the
 * top-level items, hides them all, files them in bands by depth and runs a first pass; after that
 * each scroll movement runs another. A pass compares world boxes with the viewport, collects the
 * items whose state must change, and then tells them that they entered or left. The visible flag
 * lives in the items, so a pass acts on changes only. Update merely watches the child count and
 * starts a rebuild.
 */
#include "game/Components/UI/OptimizedLayoutGroup/Manual/ManuallyOptimizedLayoutGroup.h"

#include "game/Components/UI/OptimizedLayoutGroup/Auto/OptimizedLayoutGroup.h"
#include "game/Components/UI/OptimizedLayoutGroup/Manual/ManuallyOptimizedLayoutItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace game {

void ManuallyOptimizedLayoutGroup::Awake() { FindReferences(); }

// Fills only what is still empty, so references set beforehand win. Start calls it again to pick
// up a scroll view that was not there at Awake. The viewport is looked up anew on each call and
// falls back to the scroll view's own rectangle.
void ManuallyOptimizedLayoutGroup::FindReferences() {
    if (!scrollRect) scrollRect = engine::Ref<engine::ScrollRect>(gameObject()->GetComponentInParent<engine::ScrollRect>());
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!content && scroll) content = engine::Ref<engine::RectTransform>(scroll->content());
    if (scroll) _viewportRect = engine::Ref<engine::RectTransform>(scroll->viewport() ? scroll->viewport() : scroll->rectTransform());
}

void ManuallyOptimizedLayoutGroup::Start() {
    FindReferences();
    if (!scrollRect) {
        engine::Log::Warning("ManuallyOptimizedLayoutGroup on {}: ScrollRect reference is missing!", gameObject()->name());
        SetEnabled(false);
        return;
    }
    if (!content) {
        engine::Log::Warning("ManuallyOptimizedLayoutGroup on {}: Content reference is missing!", gameObject()->name());
        SetEnabled(false);
        return;
    }
    Subscribe();
    RefreshItemsList();
}

void ManuallyOptimizedLayoutGroup::OnEnable() { Subscribe(); }

void ManuallyOptimizedLayoutGroup::OnDisable() { Unsubscribe(); }

// Both OnEnable and Start call this; a non-zero token means a subscription exists, so the second
// call does nothing. The scroll view is remembered apart from scrollRect, so that Unsubscribe
// reaches the right one even after scrollRect has been reassigned.
void ManuallyOptimizedLayoutGroup::Subscribe() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll || _scrollToken) return;
    _subscribedTo = scrollRect;
    // The callback holds a bare this, so the subscription must not outlive the component.
    _scrollToken = scroll->ValueChanged.Subscribe([this](engine::Vector2) { UpdateVisibility(); });
}

void ManuallyOptimizedLayoutGroup::Unsubscribe() {
    if (engine::ScrollRect* scroll = _subscribedTo.Get(); scroll && _scrollToken) scroll->ValueChanged.Unsubscribe(_scrollToken);
    // Cleared even when the scroll view is gone, or the next Subscribe would take itself for
    // subscribed.
    _scrollToken = 0;
    _subscribedTo = {};
}

void ManuallyOptimizedLayoutGroup::Update() {
    const float now = static_cast<float>(engine::Time::time());
    if (!autoRefreshOnChildCountChange || !content || now - _lastChildCountCheckTime < childCountCheckInterval) return;
    _lastChildCountCheckTime = now;
    // Counts direct children only; replacing one child by another between two checks leaves the
    // number equal and needs an explicit RefreshItemsList.
    const int count = static_cast<int>(content->children().size());
    if (count == _lastChildCount) return;
    if (debugMode) {
        engine::Log::Info("ManuallyOptimizedLayoutGroup: Child count changed from {} to {}. Refreshing items list...", _lastChildCount, count);
    }
    RefreshItemsList();
}

void ManuallyOptimizedLayoutGroup::RefreshItemsList() {
    engine::RectTransform* root = content.Get();
    if (!root) return;
    std::vector<engine::Ref<ManuallyOptimizedLayoutItem>> items;
    for (ManuallyOptimizedLayoutItem* item : root->gameObject()->GetComponentsInChildren<ManuallyOptimizedLayoutItem>(false)) {
        if (!item->isSubItem) items.emplace_back(item);
    }
    // Sub-items must be listed before the hiding below, which reaches them through their item.
    for (const auto& item : items) item->AutoPopulateSubItems();
    // New items start out visible. Hiding them all first matters with bands: an item outside the
    // tested bands would otherwise go on drawing until scrolled near.
    for (const auto& item : items) item->OnExitedViewport();
    _optimizedItems = std::move(items);
    _lastChildCount = static_cast<int>(root->children().size());
    BuildSpatialGrid();
    if (debugMode) {
        engine::Log::Info("ManuallyOptimizedLayoutGroup: Registered {} ManuallyOptimizedLayoutItem components (Total children: {})",
                          _optimizedItems.size(), _lastChildCount);
    }
    // An item enters at most one of the two lists per pass, so this capacity spares the passes any
    // reallocation.
    _itemsToEnable.reserve(_optimizedItems.size());
    _itemsToDisable.reserve(_optimizedItems.size());
    UpdateVisibility();
}

// Rounds down, not towards zero, so that bands stay equally wide below zero: with a size of 200, a
// y of 450 gives band 2 and -50 gives band -1.
int ManuallyOptimizedLayoutGroup::BandOf(float y) const {
    if (spatialPartitioningGridSize <= 0.0f) return 0; // no bands to speak of: one band for everything
    return static_cast<int>(std::floor(y / spatialPartitioningGridSize));
}

float ManuallyOptimizedLayoutGroup::DepthInContent(const engine::RectTransform& rect) const {
    // Measured in the content's space, so that an item nested in a row is filed by where the row
    // puts it, not by its position inside the row.
    const engine::RectTransform& root = *content.Get();
    const float y = root.InverseTransformPoint(rect.position()).y;
    // With content 1000 high and its pivot in the middle, yMax is 500; an item at y 50 lies 450
    // deep, which is band 2 at a size of 200.
    return std::fabs(root.rect().yMax() - y);
}

void ManuallyOptimizedLayoutGroup::BuildSpatialGrid() {
    _spatialGrid.clear();
    // Positions are read right after this, so the layout has to be settled first, or fresh
    // children would be filed where they stood before it. An item moved later keeps its band until
    // the next rebuild.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
    for (const auto& ref : _optimizedItems) {
        ManuallyOptimizedLayoutItem* item = ref.Get();
        engine::RectTransform* rect = item ? item->RectTransform() : nullptr;
        if (!rect) continue;
        const int key = BandOf(DepthInContent(*rect));
        item->spatialGridKey = key;
        _spatialGrid[key].push_back(ref);
    }
    if (debugMode) engine::Log::Info("ManuallyOptimizedLayoutGroup: Built spatial grid with {} cells", _spatialGrid.size());
}

// Only records what has to change; an item already in the right state lands in neither list.
void ManuallyOptimizedLayoutGroup::Test(ManuallyOptimizedLayoutItem* item, const engine::Rect& view) {
    engine::RectTransform* rect = item ? item->RectTransform() : nullptr;
    if (!rect) return;
    ++_lastTested;
    const bool overlaps = Overlaps(WorldBox(*rect), view);
    if (!item->IsVisible() && overlaps) _itemsToEnable.push_back(item);
    if (item->IsVisible() && !overlaps) _itemsToDisable.push_back(item);
}

void ManuallyOptimizedLayoutGroup::UpdateVisibility() {
    if (_optimizedItems.empty() || !_viewportRect) return;
    const float now = static_cast<float>(engine::Time::time());
    // Scroll events arriving within the cache time share one viewport box.
    if (!_viewportCached || now - _lastViewportUpdateTime > VIEWPORT_CACHE_TIME) {
        _cachedViewportBounds = WorldBox(*_viewportRect.Get());
        _lastViewportUpdateTime = now;
        _viewportCached = true;
    }
    _itemsToEnable.clear();
    _itemsToDisable.clear();
    _lastTested = 0;
    if (useSpatialPartitioning && !_spatialGrid.empty() && content) {
        // The content's anchored y serves as the scroll offset from the top. At 500 with a
        // viewport 600 high and a size of 200, first is 2 and last is 5, so bands 1 to 6 are
        // tested. The margin is needed because items are filed by their pivot and can reach into a
        // neighbouring band, and because items that have just left must still be tested to be
        // hidden.
        const float y = content->anchoredPosition().y;
        const int first = BandOf(y);
        const int last = BandOf(y + _viewportRect->rect().height);
        for (int key = first - 1; key <= last + 1; ++key) {
            // A lookup with find leaves the map alone, where indexing would add an empty band for
            // each gap.
            const auto band = _spatialGrid.find(key);
            if (band == _spatialGrid.end()) continue;
            for (const auto& item : band->second) Test(item.Get(), _cachedViewportBounds);
        }
    } else {
        for (const auto& item : _optimizedItems) Test(item.Get(), _cachedViewportBounds);
    }
    for (ManuallyOptimizedLayoutItem* item : _itemsToEnable) item->OnEnteredViewport();
    for (ManuallyOptimizedLayoutItem* item : _itemsToDisable) item->OnExitedViewport();
    if (debugMode && (!_itemsToEnable.empty() || !_itemsToDisable.empty())) {
        engine::Log::Info("ManuallyOptimizedLayoutGroup: Enabled {}, Disabled {}", _itemsToEnable.size(), _itemsToDisable.size());
    }
}

} // namespace game
