#pragma once

#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/assets/PrefabReference.h"
#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Scrollbar;
class Transform;
} // namespace engine

namespace game {

class Currency;
class ShopBottomBarView;
class ShopItemView;

// The template shop's grid: the cells of the shown category (made from _shopItemTemplate under
// _content the first time a category is shown, kept and reused after), the selection of one
// purchased cell, and the unlock button that picks one locked cell at random after a short
// highlight run over the locked cells.
class ShopView : public engine::Component {
public:
    using CategoryData = ShopData::CategoryData;

    // A purchased cell of the shown category was selected.
    engine::Signal<CategoryData*, ShopItemView*> OnItemSelected;
    // The unlock has picked and unlocked this cell.
    engine::Signal<ShopItemView*> OnPurchasedClick;
    // True while the random pick runs, false when it ends.
    engine::Signal<bool> OnAnimationValueChanged;
    engine::Signal<> OnGetCoinsClick;

    // Follows the cells, the bottom bar and the currency (not owned), then shows the category.
    void Init(CategoryData* category, Currency* currency);
    // Shows this category's cells (made on first show) and selects the cell of its selected skin;
    // nothing when it is already shown.
    void SetItems(CategoryData* category);
    // The unlock button's handler: charges the bottom bar's price and starts the random pick; does
    // nothing (logged) when the shown category has no locked cell.
    void Unlock();
    // Runs the cell handler for every cell of the shown category with this skin (or its hash).
    void SelectBySkin(const Skin* skin);
    // The cell handler: selects the cell among the shown category's cells.
    void OnItemClicked(ShopItemView* cell);

    CategoryData* shownCategory() const { return _tempcategorie; }
    ShopItemView* lastClicked() const { return _tempItem.Get(); }
    // The cells made for a category, in item order (empty when never shown).
    std::vector<ShopItemView*> Cells(const CategoryData* category) const;
    bool isPicking() const;

protected:
    // Takes the content's grid layout and rectangle.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct ShopViewTestAccess;

    void RefreshUnlockButton();
    void CreateItems(CategoryData* category);
    void SetCellsActive(CategoryData* category, bool active);
    engine::Routine RandomPick(std::function<void(ShopItemView*)> completed);
    void Unsubscribe();

    engine::PrefabReference _shopItemTemplate;
    engine::Ref<engine::Transform> _content;
    engine::Ref<ShopBottomBarView> _shopBottomBarView;
    engine::Ref<engine::Scrollbar> _scrollbar;
    int _loopCountOfRandomItem = 3;
    float _nextRandomItemTime = 0.1f;
    float _autoScrollDampTime = 0.2f;

    std::map<const CategoryData*, std::vector<engine::Ref<ShopItemView>>> _categoriesDic;
    CategoryData* _tempcategorie = nullptr;
    engine::Ref<ShopItemView> _tempItem;
    engine::Ref<engine::RectTransform> _rcontentRect;
    engine::Ref<engine::GridLayoutGroup> _gridContent;
    Currency* _currency = nullptr;
    engine::RoutineHandle _pick;
    engine::SubscriptionToken _cellToken = 0;
    engine::SubscriptionToken _unlockToken = 0;
    engine::SubscriptionToken _coinsToken = 0;
    engine::SubscriptionToken _currencyToken = 0;
    engine::Ref<ShopBottomBarView> _subscribedBar;
};

} // namespace game
