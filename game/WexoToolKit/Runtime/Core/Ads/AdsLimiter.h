#pragma once

#include <memory>

namespace game {

class SubscriptionsManager;

// Decides whether an interstitial, a rewarded ad or the banner may show now. This plain limiter lets
// everything through; the cool-down rules and the subscription variants build on it.
class AdsLimiter {
public:
    virtual ~AdsLimiter() = default;
    virtual bool CanShowInterstitial() const { return true; }
    virtual bool CanShowRewarded() const { return true; }
    virtual bool CanShowBanner() const { return true; }
};

// Chooses the limiter in force.
class AdsLimiterProvider {
public:
    // A new plain limiter.
    static std::unique_ptr<AdsLimiter> DefaultLimiter() { return std::make_unique<AdsLimiter>(); }
    // The limiter that the active subscriptions call for; the plain one while no subscription variant
    // is connected.
    static std::unique_ptr<AdsLimiter> GetLimiterDependOnActiveSubscription(SubscriptionsManager*) { return DefaultLimiter(); }
};

} // namespace game
