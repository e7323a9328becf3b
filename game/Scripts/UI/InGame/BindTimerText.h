#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/signals/Signal.h"

#include <memory>

namespace engine {
class Text;
class Tween;
} // namespace engine

namespace game {

class BonusTimeProductConfig;
class TimerVariable;

// The big countdown of a round's last seconds, which also flashes the bonus seconds when they are
// added. Without the bonus-time product (as owned when the level started) it shows from
// showThreshold seconds down; with it, the countdown waits until the bonus was added, since the
// owned product adds its seconds by itself when the timer runs low.
class BindTimerText : public engine::Component {
public:
    static constexpr float BONUS_FLASH_SECONDS = 1.0f;

    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    engine::Color bonusTimeColor{1.0f, 0.85f, 0.2f, 1.0f};
    engine::Color defaultColor = engine::Color::white();
    TimerVariable* timerVariable = nullptr;
    engine::Ref<engine::Text> timerText;
    float showThreshold = 5.0f;

    // The product's ownership as read at start.
    bool bonusTimeProductPurchased() const { return _bonusTimeProductPurchased; }

protected:
    // Hides the text, follows the timer and its bonus, reads the product's ownership once.
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnTimerChanged(float seconds);
    void OnBonusTimeAdded();
    void SetTextShown(bool shown);

    bool _bonusTimeProductPurchased = false;
    bool _flashing = false;
    engine::SubscriptionToken _timerToken = 0;
    engine::SubscriptionToken _bonusToken = 0;
    std::shared_ptr<engine::Tween> _hideTween;
};

} // namespace game
