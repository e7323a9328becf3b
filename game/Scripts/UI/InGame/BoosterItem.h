#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/signals/Signal.h"

#include <memory>

namespace engine {
class Button;
class Image;
class Text;
class Tween;
} // namespace engine

namespace game {

class SnakeBoosterConfig;

// One booster button of the in-game row: idle (offered), then active (counting its duration down
// after the ad) and hidden at the end, or hidden unused by the row's auto-hide.
class BoosterItem : public engine::Component {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<engine::Button> button;

    // Raised with the item when its button is pressed.
    engine::Signal<BoosterItem*> OnClick;

    // Shows the booster's icon, title and full duration; the button is interactable.
    void Initialize(SnakeBoosterConfig* config);
    // "<seconds>s" in whole seconds.
    void SetTime(float seconds);
    // Active: the button stops, the time counts down over the duration in game time, then the item hides.
    void Activate();
    // Switches the item's object off; it is not active any more.
    void Hide();
    void SetButtonInteractable(bool interactable);

    SnakeBoosterConfig* BoosterConfig() const { return _boosterConfig; }
    bool IsActive() const { return _isActive; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    SnakeBoosterConfig* _boosterConfig = nullptr;
    bool _isActive = false;
    float _timeLeft = 0.0f;
    std::shared_ptr<engine::Tween> _countdown;
    engine::SubscriptionToken _clickToken = 0;
};

} // namespace game
