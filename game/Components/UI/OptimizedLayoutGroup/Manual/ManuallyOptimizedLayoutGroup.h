#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"
#include "engine/ui/Rect.h"

#include <map>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace game {

class ManuallyOptimizedLayoutItem;

// Culls the ManuallyOptimizedLayoutItems under a scroll view's content: at every scroll movement
// the items that came into the viewport are switched on and those that left it switched off, each
// at most once per pass. With spatial partitioning the items are filed in horizontal bands of
// spatialPartitioningGridSize (by their depth below the content's top edge, in the content's
// space) and only the bands around the visible area,
// one band of margin above and below, are tested; the others keep their state. A rebuilt list
// starts with every item hidden, then shows those in view. Works with the engine's ScrollRect.
class ManuallyOptimizedLayoutGroup : public engine::Component {
public:
    static constexpr float VIEWPORT_CACHE_TIME = 0.016f;

    // References: the scroll view (else the nearest one on this object or above) and its content.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    // Kept beside the automatic group's setting; the manual test uses the exact viewport.
    float cullingBuffer = 100.0f;
    bool debugMode = false;
    bool autoRefreshOnChildCountChange = true;
    float childCountCheckInterval = 0.5f;
    bool useSpatialPartitioning = true;
    float spatialPartitioningGridSize = 200.0f;

    // Collects the top-level items, hides them all, files them in bands and runs a pass.
    void RefreshItemsList();

    const std::vector<engine::Ref<ManuallyOptimizedLayoutItem>>& optimizedItems() const { return _optimizedItems; }
    std::size_t bandCount() const { return _spatialGrid.size(); }
    // How many items the last pass tested.
    int lastTestedCount() const { return _lastTested; }

protected:
    void Awake() override;
    // Switches itself off without a scroll view or a content; builds the item list.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The child-count check only; passes run at scroll movements.
    void Update() override;

private:
    void FindReferences();
    void Subscribe();
    void Unsubscribe();
    void BuildSpatialGrid();
    void UpdateVisibility();
    void Test(ManuallyOptimizedLayoutItem* item, const engine::Rect& view);
    int BandOf(float y) const;
    // How far below the content's top edge the item's pivot lies, in the content's units.
    float DepthInContent(const engine::RectTransform& rect) const;

    std::vector<engine::Ref<ManuallyOptimizedLayoutItem>> _optimizedItems;
    engine::Ref<engine::RectTransform> _viewportRect;
    int _lastChildCount = 0;
    float _lastChildCountCheckTime = 0.0f;
    std::map<int, std::vector<engine::Ref<ManuallyOptimizedLayoutItem>>> _spatialGrid;
    std::vector<ManuallyOptimizedLayoutItem*> _itemsToEnable;
    std::vector<ManuallyOptimizedLayoutItem*> _itemsToDisable;
    engine::Rect _cachedViewportBounds;
    bool _viewportCached = false; // a cache never filled is stale, whatever the clock says
    float _lastViewportUpdateTime = 0.0f;
    int _lastTested = 0;
    engine::Ref<engine::ScrollRect> _subscribedTo;
    engine::SubscriptionToken _scrollToken = 0;
};

} // namespace game
