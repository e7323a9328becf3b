#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class ShopRewardButton;
class UIButton;

// The template shop's bottom bar: the rewarded-coins button and the unlock button with its price.
class ShopBottomBarView : public engine::Component {
public:
    engine::Signal<> OnGetCoinClicked;
    engine::Signal<> OnUnlockClicked;

    // Enough money stops the reward button's bounce (else plays it) and lets the unlock button be
    // pressed; the price is shown; the unlock button is hidden once everything is purchased.
    void Enable(int price, bool allPurchased, bool enoughMoney);

    int CurrentPrice() const { return _currentPrice; }

protected:
    // Follows the reward button's engine button and the unlock button.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    friend struct ShopBottomBarViewTestAccess;

    engine::Ref<ShopRewardButton> _rewardButton;
    engine::Ref<UIButton> _unlockBtn;
    engine::Ref<engine::Text> _priceLabel;

    int _currentPrice = 0;
    engine::Ref<engine::Button> _rewardEngineButton;
    engine::SubscriptionToken _rewardToken = 0;
    engine::SubscriptionToken _unlockToken = 0;
};

} // namespace game
