#pragma once

#include "game/Modules/UIModule/Scripts/Popups/NoParamPopup.h"

#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Button;
class Text;
class UiParticleSystem;
} // namespace engine

namespace game {

class BonusTimeProductConfig;

// The one-time offer of the bonus-time product when a round first runs out: buying (whatever the
// store answers) or closing closes it, and its close event lets the level loop ask the product's
// ownership again. Its bonus text's own {0} becomes the product's seconds once, when it is set up.
class BonusTimePopup : public NoParamPopup {
public:
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> bonusTimeText;
    // Optional: the product's price as the store gives it.
    engine::Ref<engine::Text> priceText;
    std::vector<engine::Ref<engine::UiParticleSystem>> particleImages;
    // The opening event; the popup sets itself up with it when it wakes (unless set up already).
    engine::VoidEvent* openEvent = nullptr;

    // Buys the product through its configuration; the end of the attempt, success or failure,
    // closes the popup. Closes at once without a product.
    void Buy();
    // True from the opening until the fade-out begins.
    bool isOpen() const { return _isOpen; }

protected:
    void Awake() override;
    // After the base's: the seconds and price texts, the effects stopped.
    void OnInited() override;
    void SubscribeShowElement() override;
    void UnsubscribeShowElement() override;
    void OnStartedShowing() override;
    void OnShown() override;
    // After the base's (which raises the close event): the effects stopped.
    void OnHidden() override;

private:
    void CloseOnce();
    void SetParticles(bool playing);

    bool _isOpen = false;
    bool _purchasing = false;
    bool _buttonsSubscribed = false;
    engine::SubscriptionToken _buyToken = 0;
    engine::SubscriptionToken _closeToken = 0;
};

} // namespace game
