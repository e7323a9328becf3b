#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/signals/GameEvent.h"

namespace game {

class BonusTimeProductConfig;

// Takes the bonus-time popup's place until it is built: opened by the popup event, it closes
// (raising the closed event) by itself after `decisionDelay` seconds, at the earliest on the next
// frame, or when told. Buy starts the product's store purchase and closes whether it succeeds or
// fails; Decline only closes.
class BonusTimeOfferStandIn : public engine::Component {
public:
    enum class Choice { Wait, Decline, Buy };

    engine::GameEvent<>* bonusTimePopupEvent = nullptr;
    engine::GameEvent<>* bonusTimePopupClosedEvent = nullptr;
    BonusTimeProductConfig* bonusTimeProductConfig = nullptr;
    Choice autoChoice = Choice::Decline;
    float decisionDelay = 1.0f;

    // False (nothing done) when the offer is not open.
    bool Buy();
    bool Decline();
    bool IsOpen() const { return _isOpen; }
    int TimesShown() const { return _timesShown; }

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnOpened();
    void Close();
    engine::Routine DecideLater();

    engine::SubscriptionToken _token = 0;
    bool _isOpen = false;
    int _timesShown = 0;
};

} // namespace game
