/*
 * Builds the row of category tabs and turns a tab press into a category index. Awake records where
 * the content starts, Start resets it, and Init subscribes to the press signal and makes the tabs.
 * That signal is shared by all tabs, so a press is first looked up in _topBarItems.
 */
#include "game/Modules/UIModule/Scripts/Shop/ShopTopBarView.h"

#include "game/Modules/UIModule/Scripts/Shop/TopBarItem.h"
#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopTopBarView::Awake() {
    if (engine::Transform* content = _content.Get()) _contentRect = dynamic_cast<engine::RectTransform*>(content);
    if (engine::RectTransform* rect = _contentRect.Get()) _startPosition = rect->offsetMin();
}

void ShopTopBarView::Start() { ResetContent(); }

void ShopTopBarView::OnDestroy() {
    if (_clickToken) TopBarItem::OnClicked.Unsubscribe(_clickToken);
    _clickToken = 0;
}

void ShopTopBarView::Init(ShopData* data) {
    if (!_clickToken) {
        // The handler sits in a static signal, so it holds a Ref and checks it before calling the
        // bar.
        engine::Ref<ShopTopBarView> self(this);
        _clickToken = TopBarItem::OnClicked.Subscribe([self](TopBarItem* tab) {
            if (ShopTopBarView* view = self.Get()) view->OnTopBarItemClicked(tab);
        });
    }
    CreateItems(data);
}

void ShopTopBarView::CreateItems(ShopData* data) {
    if (!_topBarItems.empty()) return;
    _data = data;
    if (!data) {
        engine::Log::Error("[ShopTopBarView] No shop data: no tabs made");
        return;
    }
    for (std::size_t i = 0; i < data->CategoriesList().size(); ++i) {
        engine::GameObject* made = engine::Prefab::Instantiate(_topBarItemTemplate.name, _content.Get());
        TopBarItem* tab = made ? made->GetComponent<TopBarItem>() : nullptr;
        if (!tab) {
            engine::Log::Error("[ShopTopBarView] Tab template '{}' made no TopBarItem", _topBarItemTemplate.name);
            if (made) engine::GameObject::Destroy(made);
            continue;
        }
        _topBarItems.emplace_back(tab);
    }
}

void ShopTopBarView::OnTopBarItemClicked(TopBarItem* tab) {
    if (!tab) {
        // All tabs go off before the first goes on, so the first ends up enabled whatever the
        // state was.
        for (const engine::Ref<TopBarItem>& item : _topBarItems) {
            if (TopBarItem* live = item.Get()) live->SetEnabled(false);
        }
        if (!_topBarItems.empty()) {
            if (TopBarItem* first = _topBarItems.front().Get()) first->SetEnabled(true);
        }
        ResetContent();
        return;
    }
    int index = -1;
    for (std::size_t i = 0; i < _topBarItems.size(); ++i) {
        if (_topBarItems[i].Get() == tab) index = static_cast<int>(i);
    }
    // The tab belongs to another bar, so this one keeps its highlight and raises nothing.
    if (index < 0) return;
    // Listeners hear of the new category before the tabs change their look.
    OnCategoriesClicked.Invoke(index);
    for (const engine::Ref<TopBarItem>& item : _topBarItems) {
        if (TopBarItem* live = item.Get()) live->SetEnabled(live == tab);
    }
}

void ShopTopBarView::ResetContent() {
    // The x recorded in Awake is kept and y becomes 0: a start of (12, -300) gives (12, 0).
    // Content without a rectangle is left alone.
    if (engine::RectTransform* rect = _contentRect.Get()) rect->SetOffsetMin({_startPosition.x, 0.0f});
}

} // namespace game
