/*
 * Swaps the ad manager's limiter in response to a purchase. Construction subscribes to the
 * subscription manager's purchase event, and the handler then fetches the context anew, compares
 * the purchase with the less-ads catalogue entries, and passes a limiter from AdsLimiterProvider
 * through the context's AdoptLimiter to the ad manager.
 */
#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterChanger.h"

#include "game/WexoToolKit/Runtime/Core/Ads/AdsLimiterProvider.h"
#include "game/WexoToolKit/Runtime/Core/AdManager.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"

namespace game {

AdsLimiterChanger::AdsLimiterChanger() { SubscribeToEvents(); }

void AdsLimiterChanger::SubscribeToEvents() {
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    if (!subscriptions) return;
    // The handler holds only a weak reference, so it does nothing once this changer is destroyed.
    std::weak_ptr<bool> alive = _alive;
    subscriptions->OnSubscriptionBought.Subscribe([this, alive](const SubscriptionBoughtEventArgs& args) {
        if (alive.lock()) OnSubscriptionBought(args);
    });
}

void AdsLimiterChanger::OnSubscriptionBought(const SubscriptionBoughtEventArgs& args) {
    WexoToolKitContext* context = WexoToolKit::Instance()._context();
    const SubscriptionsManager* subscriptions = context ? context->subscriptionManager.get() : nullptr;
    if (!subscriptions || !context->adManager) return;
    for (const SubscriptionCatalogEntry& entry : subscriptions->GetSubscriptionsByLessAds()) {
        // Without the empty check, a purchase with an empty SKU would match every entry that has
        // no parent.
        const bool matches = args.Id == entry.Id || args.Sku == entry.Sku || (!entry.ParentSku.empty() && args.Sku == entry.ParentSku);
        if (!matches || !entry.LessAds) continue;
        // The provider decides by the subscriptions active at this moment, not by the purchase in
        // args.
        context->adManager->SetAdsLimiter(context->AdoptLimiter(AdsLimiterProvider::LimiterForActiveSubscriptionInBoughtSession(subscriptions)));
        return;
    }
}

} // namespace game
