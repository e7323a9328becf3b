#pragma once

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"

#include "engine/core/Object.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
}

namespace game {

class AssetState;
class CategoryInstance;
class Currency;
class ShopCategoriesView;
class ShopController;
class ShopData;
class ShopItemBonusView;
class ShopItemsView;
class ShopManageButtonsView;
class ShopSubCategoriesView;

// The screen of the shop state: categories, sub-categories, the grid of the selected sub-category,
// the selected item's manage button and bonus. Each showing gets its own controller, made through
// the container when the screen starts showing and disposed when it has hidden (which puts every
// category's equipped skin back). The back button returns to the main menu.
class ShopScreen : public BaseScreen {
public:
    ENGINE_INJECT_CONSTRUCT(BaseScreen)

    // Every category change of a showing, with the category's selected-skin variable.
    engine::Signal<CategoryInstance*> OnCategoryChanged;
    // An item was selected.
    engine::Signal<> OnItemChanged;
    ShopData* shopData = nullptr;
    engine::Ref<ShopCategoriesView> categoriesView;
    engine::Ref<ShopSubCategoriesView> subCategoriesView;
    engine::Ref<ShopItemsView> itemsView;
    engine::Ref<ShopManageButtonsView> manageButtonsView;
    engine::Ref<ShopItemBonusView> shopItemBonusView;
    std::vector<Currency*> currencies;
    engine::Ref<engine::Button> backButton;
    AssetState* backState = nullptr;

    ShopScreen();
    ~ShopScreen() override;

    ShopController* Controller() const { return _shopController.get(); }
    void OnBackButtonClicked();

protected:
    void SubscribeToStateEvents() override;
    void UnsubscribeFromStateEvents() override;
    void OnStartedShowing() override;
    void OnStartedHiding() override;
    void OnHidden() override;
    void OnShown() override;

private:
    void Construct(engine::DiContainer* container) { _container = container; }
    void OnItemSelected() { OnItemChanged.Invoke(); }
    void ReleaseController();

    engine::DiContainer* _container = nullptr;
    std::unique_ptr<ShopController> _shopController;
    engine::SubscriptionToken _categoryToken = 0;
    engine::SubscriptionToken _itemToken = 0;
    engine::SubscriptionToken _backToken = 0;
    bool _ownSubscribed = false;
};

} // namespace game
