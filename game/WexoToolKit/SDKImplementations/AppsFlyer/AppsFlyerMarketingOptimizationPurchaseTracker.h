#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// Sends "{event name}_{inapp_id}" (as payment_success_coins_100) with no values, for the attribution service's purchase campaigns.
class AppsFlyerMarketingOptimizationPurchaseTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
