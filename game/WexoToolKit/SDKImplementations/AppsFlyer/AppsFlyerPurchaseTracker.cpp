/*
 * Uses the same shared purchase report as the success tracker; only the name in error lines
 * differs.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseTracker.h"

#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseReport.h"

namespace game {

void AppsFlyerPurchaseTracker::TrackEvent(DesignEvent& designEvent) { ReportAppsFlyerPurchase(designEvent, "AppsFlyerPurchaseTracker"); }

} // namespace game
