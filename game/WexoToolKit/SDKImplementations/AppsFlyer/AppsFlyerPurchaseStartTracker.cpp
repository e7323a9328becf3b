/*
 * Reports a purchase click with all its values, under a name chosen by product type.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseStartTracker.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "sdk/AttributionSandbox.h"

namespace game {

void AppsFlyerPurchaseStartTracker::TrackEvent(DesignEvent& designEvent) {
    // Only an exact match with the subscription type's name selects the subscription event; any
    // other text counts as a purchase.
    const bool subscription = designEvent.Value("inapp_type") == EnumName(ProductType::Subscription);
    sdk::AttributionSandbox::Instance().SendEvent(subscription ? "af_subscribe_click" : "af_purchase_click", designEvent.Values().Entries());
}

} // namespace game
