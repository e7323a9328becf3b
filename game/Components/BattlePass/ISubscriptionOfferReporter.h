#pragma once

#include <string>

namespace game {

// Reports the showing and closing of a screen that offers a subscription product (the battle pass's
// paid track): the toolkit's subscription analytics, reached through the game's toolkit wrapper.
class ISubscriptionOfferReporter {
public:
    virtual ~ISubscriptionOfferReporter() = default;
    virtual void SendSubscriptionBuyButtonAppeared(const std::string& productId, const std::string& placement, bool shown) = 0;
    virtual void SendSubscriptionClosed(const std::string& productId, const std::string& placement) = 0;
};

} // namespace game
