/*
 * Builds a new limiter at each call and leaves its ownership to the caller. Both choosing methods
 * share one test for an active less-ads subscription and differ only in the limiter they return
 * when it passes.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterProvider.h"

#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"

namespace game {

std::unique_ptr<AdsLimiter> AdsLimiterProvider::DefaultLimiter() { return std::make_unique<AdsLimiter>(); }

std::unique_ptr<AdsLimiter> AdsLimiterProvider::LimiterForActiveSubscription() { return std::make_unique<AdsLimiterUnderSubscription>(); }

// Stops at the first active entry. A null manager or an empty less-ads list gives false, which
// leads both callers to the plain limiter.
bool AdsLimiterProvider::AnyLessAdsActive(const SubscriptionsManager* subscriptionsManager) {
    if (!subscriptionsManager) return false;
    for (const SubscriptionCatalogEntry& entry : subscriptionsManager->GetSubscriptionsByLessAds()) {
        if (subscriptionsManager->IsSubscriptionActive(entry.Id)) return true;
    }
    return false;
}

std::unique_ptr<AdsLimiter> AdsLimiterProvider::LimiterForActiveSubscriptionInBoughtSession(const SubscriptionsManager* subscriptionsManager) {
    if (AnyLessAdsActive(subscriptionsManager)) return std::make_unique<AdsLimiterUnderSubscriptionInBoughtSession>();
    return DefaultLimiter();
}

std::unique_ptr<AdsLimiter> AdsLimiterProvider::GetLimiterDependOnActiveSubscription(const SubscriptionsManager* subscriptionsManager) {
    if (AnyLessAdsActive(subscriptionsManager)) return LimiterForActiveSubscription();
    return DefaultLimiter();
}

} // namespace game
