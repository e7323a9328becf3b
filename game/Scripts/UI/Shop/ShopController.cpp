/*
 * Coordinates the shop screen: selections flow from category to sub-category to item, and each
 * step fills the views below it. The views report clicks by index or cell, the controller
 * validates them, updates its current selection and pushes the result back to the views. A manage
 * button click goes to the processor for its type, and its completion, a currency change or the
 * consent event leads to UpdateShop, which redraws around the selected item. Initialize must run
 * before any selection, and Dispose ends the subscriptions.
 */
#include "game/Scripts/UI/Shop/ShopController.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopItemBonusView.h"
#include "game/Scripts/UI/Shop/Categories/ShopSubCategoriesView.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace game {

namespace {

// Built in one place because subscribing and unsubscribing must use the same name.
std::string ConsentAgreedEvent() { return EventsNameCreator::GetName(AdTypes::Consent, MonetizationActionsEnum::Agreed); }

} // namespace

// _self is a shared cell holding this pointer. Callbacks keep a weak reference to it instead of a
// bare this, so one that arrives after destruction finds nothing to call.
ShopController::ShopController(engine::Optional<ShopManageProcessFactory> manageProcessFactory)
    : _manageProcessFactory(manageProcessFactory.Get()), _self(std::make_shared<ShopController*>(this)) {}

// Dispose runs while the members are still intact; the cell is then emptied for any callback that
// still holds it.
ShopController::~ShopController() {
    Dispose();
    *_self = nullptr;
}

void ShopController::Initialize(ShopData* shopData, ShopCategoriesView* categoriesView, ShopSubCategoriesView* subCategoriesView,
                                ShopItemsView* itemsView, ShopManageButtonsView* manageButtonsView, ShopItemBonusView* bonusView,
                                std::vector<Currency*> currencies) {
    _shopData = shopData;
    _categoriesView = categoriesView;
    _subCategoriesView = subCategoriesView;
    _itemsView = itemsView;
    _manageButtonsView = manageButtonsView;
    _bonusView = bonusView;
    for (Currency* currency : currencies) {
        // Null currencies are dropped here, so later loops can use the pointers unchecked; the
        // token stays 0 until Subscribe fills it.
        if (currency) _currencies.emplace_back(currency, 0);
    }
    // Subscribing comes before the first selection, so whatever the views report during it already
    // reaches the handlers.
    Subscribe();
    if (_shopData && categoriesView) {
        categoriesView->SpawnItems(*_shopData);
        categoriesView->UpdateNotifier(*_shopData);
    }
    if (_shopData && !_shopData->CategoriesList().empty()) SelectCategory(0, true);
    engine::Log::Info("[ShopController] Successfully initialized!");
}

void ShopController::Subscribe() {
    std::weak_ptr<ShopController*> weak = _self;
    // Turns a member function into a listener that first checks that the controller still exists,
    // and forwards whatever arguments the signal carries.
    auto on = [weak](auto handler) {
        return [weak, handler](auto... args) {
            if (auto self = weak.lock(); self && *self) ((*self)->*handler)(args...);
        };
    };
    if (ShopCategoriesView* view = _categoriesView.Get()) _categoriesToken = view->OnCategoriesClicked.Subscribe(on(&ShopController::OnCategorySelected));
    if (ShopSubCategoriesView* view = _subCategoriesView.Get()) {
        _subCategoriesToken = view->OnSubCategoriesClicked.Subscribe(on(&ShopController::OnSubCategorySelected));
    }
    if (ShopItemsView* view = _itemsView.Get()) _itemsToken = view->OnItemClicked.Subscribe(on(&ShopController::OnItemSelected));
    if (ShopManageButtonsView* view = _manageButtonsView.Get()) _manageToken = view->OnClicked.Subscribe(on(&ShopController::OnManageButtonClicked));
    // The token is bound by reference, so the assignment lands in _currencies, where Dispose later
    // reads it.
    for (auto& [currency, token] : _currencies) {
        token = currency->OnValueChanged.Subscribe([weak](const CurrencyData&) {
            if (auto self = weak.lock(); self && *self) (*self)->UpdateShop();
        });
    }
    _consentToken = EventsObserver::Instance().SubscribeToEvent(ConsentAgreedEvent(), [weak](EventPayload*) {
        if (auto self = weak.lock(); self && *self) (*self)->UpdateShop();
    });
}

// A negative index means no category is selected yet.
CategoryInstance* ShopController::CurrentCategory() const {
    if (!_shopData || _currentCategoryIndex < 0) return nullptr;
    return _shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)].CategoriesValue();
}

void ShopController::SelectCategory(int index, bool forceSelectItem) {
    // Choosing the current category again is ignored, which avoids respawning its sub-categories
    // and losing the current one.
    if (!_shopData || index == _currentCategoryIndex) return;
    auto& categories = _shopData->CategoriesList();
    if (index < 0 || index >= static_cast<int>(categories.size())) return;
    _currentCategoryIndex = index;
    ShopData::CategoryData& category = categories[static_cast<std::size_t>(index)];
    if (ShopCategoriesView* view = _categoriesView.Get()) view->SelectItem(index);
    if (ShopSubCategoriesView* view = _subCategoriesView.Get()) {
        view->SpawnItems(category);
        view->UpdateNotifier(category);
    }
    // Indexes are relative to their category. Without this reset, going from sub-category 0 of one
    // category to sub-category 0 of another would look unchanged and be skipped.
    _currentSubCategoryIndex = -1;
    SelectSubCategory(EquippedItemSubCategoryIndex(), forceSelectItem);
    // Fires after the sub-category step, so listeners hear OnSubCategoryChanged first when both
    // change.
    OnCategoryChanged.Invoke(category.CategoriesValue());
    engine::Log::Info("[ShopController] Category selected: {0}", category.Title());
}

// Finds the tab to open for the current category: the equipped item's, or 0 when nothing is
// equipped. It gives -1 when that item has no sub-category or an unlisted one, and
// SelectSubCategory ignores -1. The caller must have set the shop data and a valid category index.
int ShopController::EquippedItemSubCategoryIndex() const {
    const ShopData::CategoryData& category = _shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)];
    const auto& items = category.Items();
    const auto equipped = std::find_if(items.begin(), items.end(), [](const ItemData& item) { return item.IsEquipped(); });
    if (equipped == items.end()) return 0;
    const SubCategory* own = equipped->GetSubCategory();
    if (!own) return -1;
    const auto& available = category.AvailableSubCategories();
    for (std::size_t i = 0; i < available.size(); ++i) {
        // Matched by title, so separate SubCategory objects with the same title count as equal.
        if (available[i] && available[i]->Title() == own->Title()) return static_cast<int>(i);
    }
    return -1;
}

void ShopController::SelectSubCategory(int index, bool forceSelectItem) {
    if (!_shopData || _currentCategoryIndex < 0 || index == _currentSubCategoryIndex) return;
    ShopData::CategoryData& category = _shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)];
    const auto& available = category.AvailableSubCategories();
    if (index < 0 || index >= static_cast<int>(available.size())) return;
    _currentSubCategoryIndex = index;
    _currentSubCategory = available[static_cast<std::size_t>(index)];
    if (ShopSubCategoriesView* view = _subCategoriesView.Get()) view->SelectSubCategory(index);
    ShopItemsView* itemsView = _itemsView.Get();
    if (itemsView) itemsView->Initialize(&category, _currentSubCategory);
    // Forced on opening to bring up the equipped item; clicks on the tabs pass false and leave the
    // selected item as it was.
    if (forceSelectItem && itemsView) {
        const std::vector<ItemData*> items = category.GetItemsBySubCategory(_currentSubCategory);
        const auto equipped = std::find_if(items.begin(), items.end(), [](const ItemData* item) { return item->IsEquipped(); });
        if (equipped == items.end()) {
            itemsView->SelectPage(0);
        } else {
            const int position = static_cast<int>(equipped - items.begin());
            const int perPage = itemsView->ItemsPerPage();
            // Splits the position in the filtered list into page and cell: position 7 with 6 per
            // page gives page 1, cell 1. A page size of 0 falls back to page 0 and avoids dividing
            // by zero.
            const int page = perPage > 0 ? position / perPage : 0;
            itemsView->SelectPage(page);
            // The index is relative to the page, so the page has to be selected first.
            itemsView->SelectItem(position - page * perPage);
        }
    }
    OnSubCategoryChanged.Invoke(_currentSubCategory);
}

void ShopController::OnCategorySelected(int index) {
    // Checked here as well as in SelectCategory, which returns silently, so that a bad index from
    // the view is logged.
    if (!_shopData || index < 0 || index >= static_cast<int>(_shopData->CategoriesList().size())) {
        engine::Log::Error("[ShopController] Invalid category index: {0}", index);
        return;
    }
    SelectCategory(index, false);
}

void ShopController::OnSubCategorySelected(int index) {
    // The category index is tested before it is used to look up the sub-categories.
    const bool valid = _shopData && _currentCategoryIndex >= 0 && index >= 0 &&
                       index < static_cast<int>(_shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)].AvailableSubCategories().size());
    if (!valid) {
        engine::Log::Error("[ShopController] Invalid subcategory index: {0}", index);
        return;
    }
    SelectSubCategory(index, false);
}

void ShopController::OnItemSelected(ShopItem* cell) {
    if (!cell || !cell->GetItemData()) return;
    // Stored before the views are updated, because OnManageButtonClicked and UpdateShop act on
    // this cell.
    _currentItem = cell;
    ItemData* item = cell->GetItemData();
    if (ShopItemsView* view = _itemsView.Get()) view->UpdateItems(cell);
    if (ShopManageButtonsView* view = _manageButtonsView.Get()) view->Initialize(item);
    if (ShopItemBonusView* view = _bonusView.Get()) view->Initialize(*item);
    OnItemSelectedEvent.Invoke(item);
    // The preview runs last, after the views and the listeners have the new item.
    if (_shopData && _currentCategoryIndex >= 0) _shopData->Preview(_shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)], *item);
}

void ShopController::OnManageButtonClicked(ShopManageButtonType type) {
    ShopItem* cell = _currentItem.Get();
    // Needs a selected item and a factory; the factory is optional, and without it clicks do
    // nothing.
    if (!cell || !cell->GetItemData() || !_manageProcessFactory) return;
    IShopManageProcess* processor = _manageProcessFactory->Create(type);
    if (!processor) return;
    std::weak_ptr<ShopController*> weak = _self;
    // A processor may complete much later, for example after an ad, so the callback checks that
    // the controller is still there.
    processor->Process(*cell->GetItemData(), [weak] {
        if (auto self = weak.lock(); self && *self) (*self)->UpdateShop();
    });
}

// Rebuilds the manage button because its type may have changed, for example from Buy to Equipped
// after a purchase. With no item selected it returns early and leaves the notifiers alone too.
void ShopController::UpdateShop() {
    ShopItem* cell = _currentItem.Get();
    // The controller can outlive Dispose, so a purchase completing in between is stopped by
    // _disposed.
    if (_disposed || !cell || !cell->GetItemData()) return;
    if (ShopManageButtonsView* view = _manageButtonsView.Get()) view->Initialize(cell->GetItemData());
    if (ShopItemsView* view = _itemsView.Get()) view->UpdateItems(cell);
    if (ShopCategoriesView* view = _categoriesView.Get(); view && _shopData) view->UpdateNotifier(*_shopData);
    if (ShopSubCategoriesView* view = _subCategoriesView.Get(); view && _shopData && _currentCategoryIndex >= 0) {
        view->UpdateNotifier(_shopData->CategoriesList()[static_cast<std::size_t>(_currentCategoryIndex)]);
    }
}

// Can be called more than once; the destructor calls it again and the flag makes that a no-op.
// Views that are already gone are skipped, but the currencies must still be alive here.
void ShopController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (ShopCategoriesView* view = _categoriesView.Get()) view->OnCategoriesClicked.Unsubscribe(_categoriesToken);
    if (ShopSubCategoriesView* view = _subCategoriesView.Get()) view->OnSubCategoriesClicked.Unsubscribe(_subCategoriesToken);
    if (ShopItemsView* view = _itemsView.Get()) view->OnItemClicked.Unsubscribe(_itemsToken);
    if (ShopManageButtonsView* view = _manageButtonsView.Get()) view->OnClicked.Unsubscribe(_manageToken);
    EventsObserver::Instance().UnsubscribeFromEvent(ConsentAgreedEvent(), _consentToken);
    for (auto& [currency, token] : _currencies) currency->OnValueChanged.Unsubscribe(token);
    _currencies.clear();
    if (_shopData) _shopData->LoadPreviousSkin();
}

} // namespace game
