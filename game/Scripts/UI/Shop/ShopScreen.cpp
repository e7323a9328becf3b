/*
 * Ties the life of a shop controller to one showing of the screen. OnStartedShowing makes the
 * controller through the container, forwards its signals and starts it; OnStartedHiding stops the
 * forwarding; OnHidden disposes of it. The back button is followed separately, for as long as the
 * screen is subscribed to its state.
 */
#include "game/Scripts/UI/Shop/ShopScreen.h"

#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/ScreenNavigation.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopItemBonusView.h"
#include "game/Scripts/UI/Shop/Categories/ShopSubCategoriesView.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopController.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace game {

ShopScreen::ShopScreen() = default;
ShopScreen::~ShopScreen() = default;

void ShopScreen::SubscribeToStateEvents() {
    BaseScreen::SubscribeToStateEvents();
    // The flag keeps a repeated call from adding a second click handler, and lets the unsubscribe
    // run only after a matching subscribe.
    if (_ownSubscribed) return;
    _ownSubscribed = true;
    engine::Ref<ShopScreen> self(this);
    if (engine::Button* back = backButton.Get()) {
        _backToken = back->Clicked.Subscribe([self] {
            if (ShopScreen* screen = self.Get()) screen->OnBackButtonClicked();
        });
    }
}

void ShopScreen::UnsubscribeFromStateEvents() {
    BaseScreen::UnsubscribeFromStateEvents();
    if (!_ownSubscribed) return;
    _ownSubscribed = false;
    if (engine::Button* back = backButton.Get()) back->Clicked.Unsubscribe(_backToken);
    // The screen may be detached in the middle of a showing, without OnHidden, so the controller
    // is released here too.
    ReleaseController();
}

void ShopScreen::OnStartedShowing() {
    BaseScreen::OnStartedShowing();
    // A showing that starts before the last one was hidden must not leave two controllers on the
    // same views.
    ReleaseController();
    if (!_container) {
        engine::Log::Error("[ShopScreen] No container to make the shop controller");
        return;
    }
    _shopController.reset(_container->Construct<ShopController, engine::Optional<ShopManageProcessFactory>>());
    engine::Ref<ShopScreen> self(this);
    // Subscribed before Initialize, which already opens the first category; subscribing later
    // would miss that change.
    _categoryToken = _shopController->OnCategoryChanged.Subscribe([self](CategoryInstance* category) {
        if (ShopScreen* screen = self.Get()) screen->OnCategoryChanged.Invoke(category);
    });
    _itemToken = _shopController->OnItemSelectedEvent.Subscribe([self](ItemData*) {
        if (ShopScreen* screen = self.Get()) screen->OnItemSelected();
    });
    _shopController->Initialize(shopData, categoriesView.Get(), subCategoriesView.Get(), itemsView.Get(), manageButtonsView.Get(),
                                shopItemBonusView.Get(), currencies);
}

void ShopScreen::OnShown() {
    BaseScreen::OnShown();
    if (engine::Button* back = backButton.Get()) ScreenNavigation::PreferSelection(back->gameObject());
}

void ShopScreen::OnStartedHiding() {
    BaseScreen::OnStartedHiding();
    // The controller itself lives on until OnHidden, so the views keep their content while the
    // screen fades out.
    if (!_shopController) return;
    _shopController->OnCategoryChanged.Unsubscribe(_categoryToken);
    _shopController->OnItemSelectedEvent.Unsubscribe(_itemToken);
}

void ShopScreen::OnHidden() {
    BaseScreen::OnHidden();
    ReleaseController();
}

void ShopScreen::ReleaseController() {
    if (!_shopController) return;
    _shopController->OnCategoryChanged.Unsubscribe(_categoryToken);
    _shopController->OnItemSelectedEvent.Unsubscribe(_itemToken);
    // Dispose lets go of the views and restores the equipped skins, so it has to come before the
    // controller is destroyed.
    _shopController->Dispose();
    _shopController.reset();
}

void ShopScreen::OnBackButtonClicked() {
    if (backState) backState->Enter();
    else engine::Log::Warning("[ShopScreen] No state to go back to");
}

} // namespace game
