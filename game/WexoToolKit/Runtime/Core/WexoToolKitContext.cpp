#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

namespace game {

WexoToolKitContext::~WexoToolKitContext() {
    // The managers hear the bus and point at the statistics and at one another: the last made goes first.
    MonetizationManager.reset();
    PushNotificationManager.reset();
    analyticsManager.reset();
    _remoteSubInit.reset();
    subscriptionManager.reset();
    PurchaseManager.reset();
    adManager.reset();
    NativeRateUs.reset();
    RateUsManager.reset();
    remoteConfigManager.reset();
    _storeHandler.reset();
    _sdksToInit.clear();
    GameStatistic.reset();
}

AdsLimiter* WexoToolKitContext::AdoptLimiter(std::unique_ptr<class AdsLimiter> limiter) {
    AdsLimiter = limiter.get();
    _adsLimiters.push_back(std::move(limiter));
    return AdsLimiter;
}

} // namespace game
