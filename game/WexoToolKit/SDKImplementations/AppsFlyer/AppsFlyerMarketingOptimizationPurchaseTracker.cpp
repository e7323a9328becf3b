/*
 * Builds one event name from the event and its product id, so each product is counted as a
 * separate event and needs no values.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerMarketingOptimizationPurchaseTracker.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"

#include "sdk/AttributionSandbox.h"

namespace game {

void AppsFlyerMarketingOptimizationPurchaseTracker::TrackEvent(DesignEvent& designEvent) {
    sdk::AttributionSandbox::Instance().SendEvent(designEvent.EventName() + "_" + designEvent.Value("inapp_id"), {});
}

} // namespace game
