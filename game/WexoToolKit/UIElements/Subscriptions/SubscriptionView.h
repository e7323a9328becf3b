#pragma once

#include "engine/core/Component.h"
#include "engine/signals/Signal.h"

namespace game {

// The base of every offer screen. The offer implementation hears its two outcomes: OnClose when the
// screen has closed (the offer is over), OnContinue when the player asks to subscribe.
class SubscriptionView : public engine::Component {
public:
    engine::Signal<> OnClose;
    engine::Signal<> OnContinue;

    // Makes the screen usable again after a failed purchase.
    virtual void Reenable() = 0;
    // Closes the screen: raises OnClose and destroys the screen's object (at once or after a delay).
    virtual void Close() = 0;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace game
