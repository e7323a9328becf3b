/*
 * Turns the bottom bar's two button presses into its own signals, and shows the shop's money and
 * purchase state on the buttons and the price label. Awake subscribes and keeps the tokens that
 * OnDestroy gives back; Enable may run again at any time to refresh the bar.
 */
#include "game/Modules/UIModule/Scripts/Shop/ShopBottomBarView.h"

#include "game/Modules/UIModule/Scripts/Components/ShopRewardButton.h"
#include "game/Modules/UIModule/Scripts/Components/UIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

void ShopBottomBarView::Awake() {
    if (ShopRewardButton* reward = _rewardButton.Get()) {
        if (engine::Button* button = reward->gameObject()->GetComponent<engine::Button>()) {
            _rewardEngineButton = button;
            _rewardToken = button->Clicked.Subscribe([this] { OnGetCoinClicked.Invoke(); });
        }
    }
    if (UIButton* unlock = _unlockBtn.Get()) _unlockToken = unlock->Clicked.Subscribe([this] { OnUnlockClicked.Invoke(); });
}

void ShopBottomBarView::OnDestroy() {
    // The button found in Awake is kept, so the token returns to the object that issued it without
    // looking it up again.
    if (engine::Button* button = _rewardEngineButton.Get(); button && _rewardToken) button->Clicked.Unsubscribe(_rewardToken);
    if (UIButton* unlock = _unlockBtn.Get(); unlock && _unlockToken) unlock->Clicked.Unsubscribe(_unlockToken);
    _rewardToken = 0;
    _unlockToken = 0;
}

void ShopBottomBarView::Enable(int price, bool allPurchased, bool enoughMoney) {
    if (ShopRewardButton* reward = _rewardButton.Get()) {
        if (enoughMoney) reward->StopBounce();
        else reward->PlayBounce();
    }
    // Kept even without a label, since ShopView::Unlock charges what CurrentPrice() returns.
    _currentPrice = price;
    if (UIButton* unlock = _unlockBtn.Get()) {
        unlock->SetInteractable(enoughMoney);
        unlock->gameObject()->SetActive(!allPurchased);
    }
    if (engine::Text* label = _priceLabel.Get()) label->SetText(std::to_string(price));
}

} // namespace game
