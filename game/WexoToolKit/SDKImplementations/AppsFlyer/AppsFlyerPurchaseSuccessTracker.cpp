/*
 * Leaves all checks and the sending to the shared purchase report, adding only its own name for
 * error lines.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseSuccessTracker.h"

#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerPurchaseReport.h"

namespace game {

void AppsFlyerPurchaseSuccessTracker::TrackEvent(DesignEvent& designEvent) { ReportAppsFlyerPurchase(designEvent, "AppsFlyerPurchaseSuccessTracker"); }

} // namespace game
