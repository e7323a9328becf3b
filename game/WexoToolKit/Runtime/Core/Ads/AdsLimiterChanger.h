#pragma once

#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionBoughtEventArgs.h"

#include <memory>

namespace game {

// Replaces the toolkit's limiter when a less-ads subscription is bought in this run, so that no
// interstitial shows for the rest of the run. Made by the ad manager when its implementations arrive.
class AdsLimiterChanger {
public:
    // Subscribes at once to the toolkit's subscription manager (nothing when there is none yet).
    AdsLimiterChanger();
    AdsLimiterChanger(const AdsLimiterChanger&) = delete;
    AdsLimiterChanger& operator=(const AdsLimiterChanger&) = delete;

    void SubscribeToEvents();
    // At the first less-ads entry matching the purchase (by id, by SKU or by parent SKU) installs the
    // bought-session limiter; any other purchase changes nothing.
    void OnSubscriptionBought(const SubscriptionBoughtEventArgs& args);

private:
    // The subscription outlives no changer safely, so the handler checks this before using it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
