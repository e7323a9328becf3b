/*
 * Passes a design event straight on to the attribution service, name and values unchanged, so
 * whoever raises the event decides what is reported.
 */
#include "game/WexoToolKit/SDKImplementations/AppsFlyer/AppsFlyerDesignEventsTracker.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"

#include "sdk/AttributionSandbox.h"

namespace game {

void AppsFlyerDesignEventsTracker::TrackEvent(DesignEvent& designEvent) {
    sdk::AttributionSandbox::Instance().SendEvent(designEvent.EventName(), designEvent.Values().Entries());
}

} // namespace game
