/*
 * Connects the tab bar, the grid and the shop data, none of which refer to one another here. The
 * constructor initialises both views and then subscribes to them; a tab index comes back as a
 * category for the grid, and a selected cell is written to the data as the equipped item. The
 * remaining grid events are passed on as the controller's own signals until OnDispose.
 */
#include "game/Modules/UIModule/Scripts/Shop/TemplateShopController.h"

#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopTopBarView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopView.h"
#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/log/Log.h"

namespace game {

TemplateShopController::TemplateShopController(ShopData* data, ShopTopBarView* shopTopBarView, ShopView* shopView, Currency* currency)
    : _shopTopBarView(shopTopBarView), _shopView(shopView), _data(data) {
    if (!shopTopBarView || !shopView) {
        engine::Log::Error("[TemplateShopController] The shop needs its top bar and its view");
        // Both are cleared even if one was given, so a half-built controller has nothing to call
        // or unsubscribe from later.
        _shopTopBarView = nullptr;
        _shopView = nullptr;
        return;
    }
    _shopTopBarView->Init(data);
    ShopData::CategoryData* first = data && !data->CategoriesList().empty() ? &data->CategoriesList().front() : nullptr;
    // Done before the subscriptions below, so the selection Init makes for the first category does
    // not reach the equip handler.
    _shopView->Init(first, currency);
    _coinsToken = _shopView->OnGetCoinsClick.Subscribe([this] { OnGetCoinsClick.Invoke(); });
    _categoryToken = _shopTopBarView->OnCategoriesClicked.Subscribe([this](int index) { OnCategoryClicked(index); });
    _purchaseToken = _shopView->OnPurchasedClick.Subscribe([this](ShopItemView* cell) { OnPurchasedClick.Invoke(cell); });
    _animationToken = _shopView->OnAnimationValueChanged.Subscribe([this](bool running) { OnShopAnimationValueChanged.Invoke(running); });
    // A purchased item is marked equipped and handed to the data with its category. For other
    // cells, or without data, just the category's selected skin is set.
    _selectedToken = _shopView->OnItemSelected.Subscribe([this](ShopData::CategoryData* category, ShopItemView* cell) {
        if (!category || !cell) return;
        // Selecting equips: the choice survives a restart, since the selection is rebuilt from the
        // equipped items at start.
        if (ItemData* item = cell->itemData(); item && _data && item->GetPurchased()) {
            item->SetEquip(true, false);
            _data->EquipItem(*category, *item);
        }
        else if (CategoryInstance* selected = category->CategoriesValue()) selected->SetValue(cell->ItemSkin());
    });
}

// The handlers capture this, so they must be gone from the views before the object is.
TemplateShopController::~TemplateShopController() { OnDispose(); }

void TemplateShopController::OnCategoryClicked(int index) {
    // With 3 categories the indexes 0 to 2 pass and 3 is refused. The size is cast to int so that
    // the comparison stays signed.
    if (!_shopView || !_data || index < 0 || index >= static_cast<int>(_data->CategoriesList().size())) return;
    _shopView->SetItems(&_data->CategoriesList()[static_cast<std::size_t>(index)]);
}

void TemplateShopController::OnDispose() {
    if (ShopView* view = _shopView.Get()) {
        view->OnGetCoinsClick.Unsubscribe(_coinsToken);
        view->OnPurchasedClick.Unsubscribe(_purchaseToken);
        view->OnAnimationValueChanged.Unsubscribe(_animationToken);
        view->OnItemSelected.Unsubscribe(_selectedToken);
    }
    if (ShopTopBarView* bar = _shopTopBarView.Get()) bar->OnCategoriesClicked.Unsubscribe(_categoryToken);
    // Zeroed because the destructor calls this again after an explicit dispose.
    _coinsToken = _categoryToken = _purchaseToken = _animationToken = _selectedToken = 0;
}

} // namespace game
