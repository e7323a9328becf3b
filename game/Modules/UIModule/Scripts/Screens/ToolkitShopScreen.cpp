/*
 * Connects the template shop to ads, currency and confetti. InitScreen builds the shop controller
 * and listens to its signals: a request for coins goes through a rewarded ad to the credit step,
 * an unlock sets off the confetti, and the animation signal drives the input blocker. OnDestroyed
 * takes this apart before the base's own teardown, and closing runs the action that Construct
 * stored.
 */
#include "game/Modules/UIModule/Scripts/Screens/ToolkitShopScreen.h"

#include "game/Modules/LevelModule/LevelController.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"
#include "game/Modules/UIModule/Scripts/Screens/AdPlacementIDs.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopTopBarView.h"
#include "game/Modules/UIModule/Scripts/Shop/ShopView.h"
#include "game/Modules/UIModule/Scripts/Shop/TemplateShopController.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace game {

void ToolkitShopScreen::Construct(engine::Optional<LevelController> levelController) {
    LevelController* controller = levelController.Get();
    if (!controller) return;
    _closeShopDelegate = [this, controller] {
        controller->LoadCurrentLevel(true, [this] {
            if (_mainMenuState) _mainMenuState->Enter();
        });
    };
}

void ToolkitShopScreen::InitScreen() {
    BaseScreen::InitScreen();
    // Starts off however the object was set up, since after this the screen switches it only from
    // the animation signal.
    if (engine::GameObject* blocker = _blocker.Get()) blocker->SetActive(false);
    if (UIButton* close = _onClose.Get()) _closeToken = close->Clicked.Subscribe([this] { OnClose(); });
    // The views are looked up once, here, so they must be assigned before this step; one assigned
    // later does not reach the controller.
    _shopController = std::make_unique<TemplateShopController>(_shopData, _shopTopBarView.Get(), _shopView.Get(), _currency);
    _shopController->OnGetCoinsClick.Subscribe([this] { OnGetCoins(); });
    _shopController->OnPurchasedClick.Subscribe([this](ShopItemView* cell) { OnPurchased(cell); });
    _shopController->OnShopAnimationValueChanged.Subscribe([this](bool running) {
        if (engine::GameObject* blocker = _blocker.Get()) blocker->SetActive(running);
    });
}

void ToolkitShopScreen::OnDestroyed() {
    // The handlers subscribed in InitScreen capture this directly, so the controller is disposed
    // of and destroyed while the screen is still whole.
    if (_shopController) _shopController->OnDispose();
    _shopController.reset();
    if (UIButton* close = _onClose.Get(); close && _closeToken) close->Clicked.Unsubscribe(_closeToken);
    _closeToken = 0;
    BaseScreen::OnDestroyed();
}

void ToolkitShopScreen::OnClose() {
    if (_closeShopDelegate) _closeShopDelegate();
}

void ToolkitShopScreen::OnGetCoins() {
    AdManager* ads = WexoToolKit::Instance().adManager();
    if (!ads) {
        engine::Log::Warning("[ToolkitShopScreen] The toolkit has no ad manager: no coins");
        return;
    }
    // Nothing is credited at the request itself. The ad's callback may outlive the screen, so it
    // goes through a Ref and gives no coins once the screen is gone.
    engine::Ref<ToolkitShopScreen> self(this);
    ads->ShowRewardedAd(
        AdPlacementIDs::ShopGetCoins,
        [self] {
            if (ToolkitShopScreen* screen = self.Get()) screen->CreditRewardCoins();
        },
        nullptr);
}

void ToolkitShopScreen::CreditRewardCoins() {
    if (!_currency) return;
    // The effect id is set before the value changes, so that it is already in place when
    // AddToValue runs.
    _currency->CurrencyFX = _currencyFx._fxId;
    _currency->AddToValue(REWARD_COINS, _currencyFx._positionData);
    _currency->SendCurrencyEvent(REWARD_COINS, "");
}

void ToolkitShopScreen::OnPurchased(ShopItemView*) {
    SetConfetti(true);
    OnPurchasedClick.Invoke();
    engine::Ref<ToolkitShopScreen> self(this);
    // The call is linked to the screen's object, and the Ref also covers the component being gone
    // by the time it runs.
    engine::Tweens::DelayedCall(CONFETTI_SECONDS, [self] {
        if (ToolkitShopScreen* screen = self.Get()) screen->SetConfetti(false);
    })->SetLink(gameObject());
}

void ToolkitShopScreen::SetConfetti(bool active) {
    for (const engine::Ref<engine::Transform>& confetti : _confettiVfx) {
        if (engine::Transform* live = confetti.Get()) live->gameObject()->SetActive(active);
    }
}

} // namespace game
