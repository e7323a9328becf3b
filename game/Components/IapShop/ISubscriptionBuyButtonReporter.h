#pragma once

#include <string>

namespace game {

// Reports a subscription's buy button on one of the game's own screens to the toolkit's
// subscription analytics. The game's toolkit wrapper answers it; without one nothing is reported.
class ISubscriptionBuyButtonReporter {
public:
    virtual ~ISubscriptionBuyButtonReporter() = default;
    virtual void SendSubscriptionBuyButtonAppeared(const std::string& id, const std::string& placement, bool isButtonOnView) = 0;
};

} // namespace game
