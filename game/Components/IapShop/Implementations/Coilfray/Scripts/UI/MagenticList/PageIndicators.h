#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace game {

class MagneticScrollView;
class PageIndicator;

// The page dots of a magnetic list: one dot per element, made from the pageIndicatorTemplate
// prefab under pageIndicatorContainer; the dot of the element last snapped to is selected. Index
// 0 counts as selected from the first frame on, so dots spawned later show no selection until a
// snap to another element completes.
class PageIndicators : public engine::Component {
public:
    engine::Ref<MagneticScrollView> magneticScrollView;
    // The prefab name of one dot (its root carries a PageIndicator).
    std::string pageIndicatorTemplate;
    engine::Ref<engine::Transform> pageIndicatorContainer;

    // Appends `count` new dots; a template that cannot be built or has no PageIndicator logs and adds none.
    void SpawnPageIndicators(int count);
    // Deselects the previous dot and selects the one at `index`; the same index again does nothing;
    // invalid indices select or deselect nothing.
    void OnSnapToElement(int index);

    const std::vector<engine::Ref<PageIndicator>>& pageIndicators() const { return _pageIndicators; }
    int previousIndex() const { return _previousIndex; }

protected:
    // Follows the list's snaps, then takes index 0 as selected.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    PageIndicator* At(int index) const;

    std::vector<engine::Ref<PageIndicator>> _pageIndicators;
    int _previousIndex = -1;
    engine::SubscriptionToken _snapToken = 0;
};

} // namespace game
