/*
 * Runs the shop grid: it makes cells per category, keeps one of them selected and unlocks a random
 * locked one. Init subscribes to the cells, the bottom bar and the currency, then SetItems swaps
 * the shown category. A click arrives through the static cell signal and ends in OnItemSelected.
 * An unlock goes from the bottom bar through Unlock to the RandomPick routine, whose callback
 * purchases the cell and refreshes the bar. Most steps work on _tempcategorie, the category now
 * shown.
 */
#include "game/Modules/UIModule/Scripts/Shop/ShopView.h"

#include "game/Modules/UIModule/Scripts/Shop/ShopBottomBarView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopItemView.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/async/RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace game {

void ShopView::Awake() {
    if (engine::Transform* content = _content.Get()) {
        _rcontentRect = dynamic_cast<engine::RectTransform*>(content);
        _gridContent = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
    }
}

void ShopView::OnDestroy() { Unsubscribe(); }

void ShopView::Unsubscribe() {
    if (_cellToken) ShopItemView::OnClicked.Unsubscribe(_cellToken);
    // Tokens go back to the bar they came from, which is why _subscribedBar is kept apart from
    // _shopBottomBarView.
    if (ShopBottomBarView* bar = _subscribedBar.Get()) {
        if (_unlockToken) bar->OnUnlockClicked.Unsubscribe(_unlockToken);
        if (_coinsToken) bar->OnGetCoinClicked.Unsubscribe(_coinsToken);
    }
    if (_currency && _currencyToken) _currency->OnValueChanged.Unsubscribe(_currencyToken);
    // Zeroed tokens make a second call harmless, as when OnDestroy follows an Init that already
    // unsubscribed.
    _cellToken = _unlockToken = _coinsToken = _currencyToken = 0;
    _subscribedBar = nullptr;
}

void ShopView::Init(CategoryData* category, Currency* currency) {
    // A second Init replaces the first one's handlers instead of doubling them.
    Unsubscribe();
    _currency = currency;
    engine::Ref<ShopView> self(this);
    _cellToken = ShopItemView::OnClicked.Subscribe([self](ShopItemView* cell) {
        if (ShopView* view = self.Get()) view->OnItemClicked(cell);
    });
    if (ShopBottomBarView* bar = _shopBottomBarView.Get()) {
        _subscribedBar = bar;
        _unlockToken = bar->OnUnlockClicked.Subscribe([this] { Unlock(); });
        _coinsToken = bar->OnGetCoinClicked.Subscribe([this] { OnGetCoinsClick.Invoke(); });
    }
    if (_currency) _currencyToken = _currency->OnValueChanged.Subscribe([this](const CurrencyData&) { RefreshUnlockButton(); });
    SetItems(category);
}

void ShopView::SetItems(CategoryData* category) {
    if (category == _tempcategorie) return;
    if (engine::Scrollbar* scrollbar = _scrollbar.Get()) scrollbar->SetValue(1.0f);
    // Hides the old category's cells while _tempcategorie still names it. On the first call it is
    // null, which finds no cells.
    SetCellsActive(_tempcategorie, false);
    _tempcategorie = category;
    if (!category) return;
    if (_categoriesDic.contains(category)) SetCellsActive(category, true);
    else CreateItems(category);
    RefreshUnlockButton();
    // Comes after the cells exist and _tempcategorie is set, since the lookup by skin goes through
    // the shown category's cells.
    if (CategoryInstance* selected = category->CategoriesValue()) SelectBySkin(selected->Value());
}

void ShopView::CreateItems(CategoryData* category) {
    // The entry is made even if no cell follows, so a category counts as created from here on and
    // SetItems will not build it again.
    std::vector<engine::Ref<ShopItemView>>& cells = _categoriesDic[category];
    for (ItemData& item : category->Items()) {
        engine::GameObject* made = engine::Prefab::Instantiate(_shopItemTemplate.name, _content.Get());
        ShopItemView* cell = made ? made->GetComponent<ShopItemView>() : nullptr;
        if (!cell) {
            engine::Log::Error("[ShopView] Cell template '{}' made no ShopItemView", _shopItemTemplate.name);
            if (made) engine::GameObject::Destroy(made);
            continue;
        }
        // The cell stores this address, so the item must stay where it is in the category for as
        // long as the cell uses it.
        cell->Init(&item);
        cells.emplace_back(cell);
    }
}

void ShopView::SetCellsActive(CategoryData* category, bool active) {
    // find is used because operator[] would add an empty entry, which SetItems would take for a
    // category whose cells are already made.
    auto found = _categoriesDic.find(category);
    if (found == _categoriesDic.end()) return;
    for (const engine::Ref<ShopItemView>& cell : found->second) {
        if (ShopItemView* live = cell.Get()) live->gameObject()->SetActive(active);
    }
}

std::vector<ShopItemView*> ShopView::Cells(const CategoryData* category) const {
    std::vector<ShopItemView*> cells;
    auto found = _categoriesDic.find(category);
    if (found == _categoriesDic.end()) return cells;
    for (const engine::Ref<ShopItemView>& cell : found->second) {
        if (ShopItemView* live = cell.Get()) cells.push_back(live);
    }
    return cells;
}

bool ShopView::isPicking() const { return engine::RoutineScheduler::IsRunning(_pick); }

void ShopView::RefreshUnlockButton() {
    ShopBottomBarView* bar = _shopBottomBarView.Get();
    if (!bar || !_tempcategorie) return;
    // With 9 live cells and 8 purchased items this is false and the unlock button stays visible;
    // the ninth purchase hides it.
    const bool allPurchased = _tempcategorie->GetCountPurchasedItemsInCategorie() == static_cast<int>(Cells(_tempcategorie).size());
    // Without a currency this is false, so the unlock button cannot be pressed.
    const bool enoughMoney = _currency && _currency->Value().Coins >= 0;
    bar->Enable(0, allPurchased, enoughMoney);
}

void ShopView::OnItemClicked(ShopItemView* cell) {
    _tempItem = cell;
    // A cell from outside the shown category matches none here: the shown cells are all deselected
    // and OnItemSelected is not raised.
    for (ShopItemView* each : Cells(_tempcategorie)) {
        if (each == cell) {
            each->SetSelected(true);
            OnItemSelected.Invoke(_tempcategorie, each);
        } else {
            each->SetSelected(false);
        }
    }
}

void ShopView::SelectBySkin(const Skin* skin) {
    if (!skin) return;
    for (ShopItemView* cell : Cells(_tempcategorie)) {
        if (cell->ItemSkin() == skin || cell->Hash() == skin->Hash()) OnItemClicked(cell);
    }
}

void ShopView::Unlock() {
    bool anyLocked = false;
    for (ShopItemView* cell : Cells(_tempcategorie)) anyLocked = anyLocked || !cell->IsPurchased();
    if (!anyLocked) {
        engine::Log::Warning("[ShopView] Nothing left to unlock");
        return;
    }
    const int price = _shopBottomBarView ? _shopBottomBarView->CurrentPrice() : 0;
    if (_currency) {
        _currency->CurrencyFX = FxEnum::None;
        // The price is subtracted by adding its negative: a price of 50 adds -50.
        _currency->AddToValue(-price, std::nullopt);
        _currency->SendCurrencyEvent(-price, "");
    }
    // One pick at a time: two runs side by side would blink over each other and each unlock a
    // cell.
    if (isPicking()) StopRoutine(_pick);
    _pick = StartRoutine(RandomPick([this](ShopItemView* picked) {
        if (!picked) return;
        // Unlock raises the cell signal, so the new cell is already selected when OnPurchasedClick
        // goes out. The bar is refreshed last, to count the purchase.
        picked->Unlock();
        OnPurchasedClick.Invoke(picked);
        RefreshUnlockButton();
    }));
}

// Blinks random locked cells and picks the last one blinked. Each loop takes as many steps as
// there are candidates: 4 locked cells, 3 loops and 0.1 s per step make 12 blinks in about 1.2 s.
// The callback is taken by value, so the coroutine keeps its own copy across the waits.
engine::Routine ShopView::RandomPick(std::function<void(ShopItemView*)> completed) {
    OnAnimationValueChanged.Invoke(true);
    // The list is fixed at the start, so showing another category during the run does not change
    // the candidates. Refs are held because a cell may be destroyed during a wait.
    std::vector<engine::Ref<ShopItemView>> candidates;
    for (ShopItemView* cell : Cells(_tempcategorie)) {
        if (!cell->IsPurchased()) candidates.emplace_back(cell);
    }
    const int count = static_cast<int>(candidates.size());
    engine::Ref<ShopItemView> pick;
    // At least one loop, because a setting of 0 or less would otherwise leave nothing picked.
    const int loops = std::max(1, _loopCountOfRandomItem);
    for (int loop = 0; loop < loops; ++loop) {
        int previous = 0;
        for (int step = 0; step < count; ++step) {
            // Drawn again while it equals the previous index, so a loop does not blink one cell
            // twice running. With a single candidate the redraw is skipped, as it could never end.
            int index = engine::Random::Range(0, count);
            while (count > 1 && index == previous) index = engine::Random::Range(0, count);
            previous = index;
            pick = candidates[static_cast<std::size_t>(index)];
            if (ShopItemView* shown = pick.Get()) shown->ScaleAnim();
            co_await engine::WaitForSeconds{_nextRandomItemTime};
        }
    }
    OnAnimationValueChanged.Invoke(false);
    // Null when there were no candidates or the picked cell is gone; the callback in Unlock then
    // does nothing.
    completed(pick.Get());
}

} // namespace game
