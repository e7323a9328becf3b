/*
 * Reports that an offer was shown, with all its values, under a name chosen by product type.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerSubscriptionShowTracker.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "sdk/AttributionSandbox.h"

namespace game {

void AppsFlyerSubscriptionShowTracker::TrackEvent(DesignEvent& designEvent) {
    // The type is compared as text with the enum's name, so any other value falls to the purchase
    // event.
    const bool subscription = designEvent.Value("inapp_type") == EnumName(ProductType::Subscription);
    sdk::AttributionSandbox::Instance().SendEvent(subscription ? "af_subscribe_show" : "af_purchase_show", designEvent.Values().Entries());
}

} // namespace game
