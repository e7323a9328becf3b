#pragma once

#include "engine/assets/PrefabReference.h"

#include <functional>

namespace game {

// How a subscription offer is put on screen. The subscriptions manager drives it; the template is a
// prefab whose root carries a SubscriptionView.
class ISubscription {
public:
    virtual ~ISubscription() = default;
    // Shows the offer made from `subscriptionView`; `windowClosed` runs when it closes, `onContinue`
    // when the player asks to subscribe.
    virtual void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue,
                                  const engine::PrefabReference& subscriptionView) = 0;
    // Closes the offer shown last.
    virtual void CloseView() = 0;
    virtual void EnablePremium() = 0;
    virtual void DisablePremium() = 0;
};

} // namespace game
