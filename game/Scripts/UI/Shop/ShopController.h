#pragma once

#include "game/Scripts/UI/Shop/Processors/IShopManageProcess.h"
#include "game/Scripts/UI/Shop/ShopManageButtonType.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace game {

class CategoryInstance;
class Currency;
class ItemData;
class ShopCategoriesView;
class ShopData;
class ShopItem;
class ShopItemBonusView;
class ShopItemsView;
class ShopManageButtonsView;
class ShopSubCategoriesView;
class SubCategory;

// The logic of one showing of the skin shop: the selected category, sub-category and cell, the
// preview of the selected item, the manage button's processors and the refresh that follows a
// purchase, a currency change or the consent. Made through the container when the shop shows and
// disposed when it has hidden; its views only display and report clicks.
class ShopController {
public:
    explicit ShopController(engine::Optional<ShopManageProcessFactory> manageProcessFactory);
    ~ShopController();
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    engine::Signal<CategoryInstance*> OnCategoryChanged;
    engine::Signal<SubCategory*> OnSubCategoryChanged;
    engine::Signal<ItemData*> OnItemSelectedEvent;

    // Follows the views, the currencies and the consent, builds the category tabs and opens the
    // first category on its equipped item.
    void Initialize(ShopData* shopData, ShopCategoriesView* categoriesView, ShopSubCategoriesView* subCategoriesView, ShopItemsView* itemsView,
                    ShopManageButtonsView* manageButtonsView, ShopItemBonusView* bonusView, std::vector<Currency*> currencies);
    // Nothing for the current index; otherwise opens category i on its equipped item's sub-category.
    void SelectCategory(int index, bool forceSelectItem);
    // Nothing for the current index; otherwise rebuilds the grid and, when forced, selects the
    // equipped item (its page, then its cell) as a click would.
    void SelectSubCategory(int index, bool forceSelectItem);
    // The manage button, the cells and the badges follow the models again; nothing before a cell
    // was selected.
    void UpdateShop();
    // Lets go of the views, the bus and the currencies, and puts every category's equipped skin back.
    void Dispose();

    // Tab and cell handlers.
    void OnCategorySelected(int index);
    void OnSubCategorySelected(int index);
    void OnItemSelected(ShopItem* cell);
    void OnManageButtonClicked(ShopManageButtonType type);

    int CurrentCategoryIndex() const { return _currentCategoryIndex; }
    int CurrentSubCategoryIndex() const { return _currentSubCategoryIndex; }
    SubCategory* CurrentSubCategory() const { return _currentSubCategory; }
    ShopItem* CurrentItem() const { return _currentItem.Get(); }
    // The current category's selected-skin variable, or null before a category is selected.
    CategoryInstance* CurrentCategory() const;

private:
    int EquippedItemSubCategoryIndex() const;
    void Subscribe();

    ShopManageProcessFactory* _manageProcessFactory = nullptr;
    ShopData* _shopData = nullptr;
    engine::Ref<ShopCategoriesView> _categoriesView;
    engine::Ref<ShopSubCategoriesView> _subCategoriesView;
    engine::Ref<ShopItemsView> _itemsView;
    engine::Ref<ShopManageButtonsView> _manageButtonsView;
    engine::Ref<ShopItemBonusView> _bonusView;
    std::vector<std::pair<Currency*, engine::SubscriptionToken>> _currencies;
    int _currentCategoryIndex = -1;
    int _currentSubCategoryIndex = -1;
    SubCategory* _currentSubCategory = nullptr;
    engine::Ref<ShopItem> _currentItem;
    engine::SubscriptionToken _categoriesToken = 0;
    engine::SubscriptionToken _subCategoriesToken = 0;
    engine::SubscriptionToken _itemsToken = 0;
    engine::SubscriptionToken _manageToken = 0;
    std::uint64_t _consentToken = 0;
    bool _disposed = false;
    // Lets a purchase that completes after the controller is gone refresh nothing.
    std::shared_ptr<ShopController*> _self;
};

} // namespace game
