#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiter.h"

#include <memory>

namespace game {

class SubscriptionsManager;

// Chooses the limiter in force by the active less-ads subscriptions.
class AdsLimiterProvider {
public:
    // A new plain limiter.
    static std::unique_ptr<AdsLimiter> DefaultLimiter();
    // A new limiter on the less-ads cool-down.
    static std::unique_ptr<AdsLimiter> LimiterForActiveSubscription();
    // A limiter that allows no interstitial when a less-ads subscription is active, else the plain one.
    static std::unique_ptr<AdsLimiter> LimiterForActiveSubscriptionInBoughtSession(const SubscriptionsManager* subscriptionsManager);
    // The less-ads limiter when a less-ads subscription is active, else the plain one (also without a manager).
    static std::unique_ptr<AdsLimiter> GetLimiterDependOnActiveSubscription(const SubscriptionsManager* subscriptionsManager);

private:
    static bool AnyLessAdsActive(const SubscriptionsManager* subscriptionsManager);
};

} // namespace game
