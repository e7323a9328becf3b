#pragma once

#include "engine/assets/PrefabReference.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/signals/Signal.h"

#include <vector>

namespace engine {
class RectTransform;
class Transform;
} // namespace engine

namespace game {

class ShopData;
class TopBarItem;

// The template shop's row of category tabs: one tab per category of the shop data, made from
// _topBarItemTemplate under _content. Pressing one of its tabs raises OnCategoriesClicked with the
// tab's index and enables that tab alone; tabs of other bars are ignored.
class ShopTopBarView : public engine::Component {
public:
    // The pressed tab's index (the category's index in the shop data).
    engine::Signal<int> OnCategoriesClicked;

    // Follows the tabs' presses and makes the tabs, once: a bar that has tabs keeps them. Not owned.
    void Init(ShopData* data);
    // The tab handler: null disables every tab, enables the first and moves the content back to
    // its start; a tab of this bar is reported and enabled alone.
    void OnTopBarItemClicked(TopBarItem* tab);

    const std::vector<engine::Ref<TopBarItem>>& topBarItems() const { return _topBarItems; }

protected:
    // Takes the content's rectangle and its lower offset.
    void Awake() override;
    // Pins the content's lower offset to (start x, 0).
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct ShopTopBarViewTestAccess;

    void CreateItems(ShopData* data);
    void ResetContent();

    engine::PrefabReference _topBarItemTemplate;
    engine::Ref<engine::Transform> _content;

    std::vector<engine::Ref<TopBarItem>> _topBarItems;
    ShopData* _data = nullptr;
    engine::Vector2 _startPosition;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::SubscriptionToken _clickToken = 0;
};

} // namespace game
