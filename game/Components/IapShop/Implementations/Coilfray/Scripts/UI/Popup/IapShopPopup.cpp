/*
 * Fills a popup with shop category views for the time it is open. On opening, the focus variable
 * is turned into a category index, leftover views are replaced by new ones, and a routine scrolls
 * to the target once the layout has settled. Hiding destroys the views and resets the focus
 * variable. The category source comes from InjectDependencies, so that has to run before an
 * opening for views to appear.
 */
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"

#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"
#include "game/Components/IapShop/IGetIapShopCategories.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/AutoScroll/AutoScrollList.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/ListIapCategoryItem.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace game {

void IapShopPopup::InjectDependencies(engine::DiContainer& container) {
    NoParamPopup::InjectDependencies(container);
    _container = &container;
    _getIapShopCategories = container.TryResolve<IGetIapShopCategories>();
}

void IapShopPopup::Awake() {
    if (!initialised() && openEvent) Init(openEvent);
}

void IapShopPopup::SubscribeShowElement() {
    NoParamPopup::SubscribeShowElement();
    // The flag keeps a repeated call from adding a second click handler, whose token would
    // overwrite the first and leave that one impossible to unsubscribe.
    if (_closeSubscribed) return;
    _closeSubscribed = true;
    // The handler holds a Ref instead of a raw this and looks the popup up on each click, doing
    // nothing when the lookup gives null.
    engine::Ref<IapShopPopup> self(this);
    if (engine::Button* close = closeButton.Get()) _closeToken = close->Clicked.Subscribe([self] {
        if (IapShopPopup* popup = self.Get()) popup->Close();
    });
}

void IapShopPopup::UnsubscribeShowElement() {
    NoParamPopup::UnsubscribeShowElement();
    if (!_closeSubscribed) return;
    _closeSubscribed = false;
    if (engine::Button* close = closeButton.Get()) close->Clicked.Unsubscribe(_closeToken);
}

void IapShopPopup::OnStartedShowing() {
    NoParamPopup::OnStartedShowing();
    if (!categoriesContainer.Get()) {
        engine::Log::Warning("Categories container is not assigned!");
        return;
    }
    // Without a focus variable, a default-constructed focus is used. The two indices go to the
    // routine by value, so resetting the variable later does not change a focus already under way.
    const FocusWhenOpenVariableData focus = focusWhenOpenVariable ? focusWhenOpenVariable->Value() : FocusWhenOpenVariableData{};
    const int categoryIndex = CategoryIndexOf(focus);
    // An opening that interrupts a closing fade finds the last opening's views still there.
    DestroyCategories();
    SpawnCategories();
    // Lays the new views out now instead of leaving it to a later layout pass; the routine still
    // waits before it scrolls.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(categoriesContainer.Get());
    StartRoutine(FocusRoutine(categoryIndex, focus.subIndex));
}

int IapShopPopup::CategoryIndexOf(const FocusWhenOpenVariableData& focus) const {
    // A set currency takes precedence over the plain index, which is returned unchecked because
    // FocusRoutine does the range check.
    if (!focus.currency) return focus.index;
    if (!_getIapShopCategories) return -1;
    const std::vector<IapShopCategoryConfig*>& categories = _getIapShopCategories->GetCategories();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (!categories[i] || categories[i]->Items().empty()) continue;
        // A category is judged by its first item alone: it matches when that item is a currency
        // pack for the wanted currency. If categories 1 and 3 both match, 1 is returned; with no
        // match the result is -1, and FocusRoutine then scrolls nowhere.
        const auto* pack = dynamic_cast<const CurrencyIapShopItemConfig*>(categories[i]->Items().front());
        if (pack && pack->currency == focus.currency) return static_cast<int>(i);
    }
    return -1;
}

void IapShopPopup::SpawnCategories() {
    if (!_getIapShopCategories) return;
    engine::RectTransform* container = categoriesContainer.Get();
    for (IapShopCategoryConfig* category : _getIapShopCategories->GetCategories()) {
        if (!category || !category->CategoryTemplate().IsSet()) continue;
        const std::string& name = category->CategoryTemplate().name;
        // Instantiating through the injected container is preferred; the plain way is the fallback
        // when none was injected.
        engine::GameObject* made = _container ? engine::Prefab::InstantiateWith(name, container, *_container) : engine::Prefab::Instantiate(name, container);
        IapCategoryItem* view = made ? made->GetComponent<IapCategoryItem>() : nullptr;
        if (!view) {
            engine::Log::Error("[IapShopPopup] The template '{0}' makes no category view", name);
            if (made) engine::GameObject::Destroy(made);
            // One bad template costs just its own view; the remaining categories are still built.
            continue;
        }
        view->Initialize(category);
        // List categories are given the popup's scroll rect as their parent.
        if (auto* list = dynamic_cast<ListIapCategoryItem*>(view)) list->ProvideParentScrollRect(categoriesScrollRect.Get());
        _spawnedCategories.emplace_back(view);
    }
}

engine::Routine IapShopPopup::FocusRoutine(int categoryIndex, int entryIndex) {
    // The layout and the lists settle over two frames before positions can be read.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    // Checked after the waits because the views can change meanwhile: if the popup was hidden, the
    // list is empty and even index 0 ends the routine here.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(_spawnedCategories.size())) co_return;
    IapCategoryItem* view = _spawnedCategories[categoryIndex].Get();
    if (!view) co_return;
    if (AutoScrollList* scroll = autoScrollList.Get()) scroll->ScrollToObject(view->gameObject());
    // An entry index of -1 asks for the category alone, so scrolling stops at the category view.
    if (entryIndex == -1) co_return;
    if (auto* list = dynamic_cast<ListIapCategoryItem*>(view)) list->FocusOnSubCategory(entryIndex);
}

void IapShopPopup::OnHidden() {
    NoParamPopup::OnHidden();
    DestroyCategories();
    // Keeps this opening's focus from carrying over to the next one.
    if (focusWhenOpenVariable) focusWhenOpenVariable->Reset();
}

void IapShopPopup::DestroyCategories() {
    for (const engine::Ref<IapCategoryItem>& category : _spawnedCategories) {
        if (IapCategoryItem* view = category.Get()) engine::GameObject::Destroy(view->gameObject());
    }
    // Emptying the list also stops a focus routine that is still waiting, since its index is then
    // out of range.
    _spawnedCategories.clear();
}

} // namespace game
