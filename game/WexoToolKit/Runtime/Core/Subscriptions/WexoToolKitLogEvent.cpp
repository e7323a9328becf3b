/*
 * Forwards an event and its data, in the map's key order, to the toolkit's analytics; without an
 * analytics manager the event is dropped.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/WexoToolKitLogEvent.h"

#include "game/WexoToolKit/Runtime/Core/AnalyticsManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

void WexoToolKitLogEvent::SendLogEvent(const std::string& eventName, const std::map<std::string, std::string>& eventData) {
    AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager();
    if (!analytics) return;
    analytics->SendDesignEvent(eventName, DesignEventValueList(eventData.begin(), eventData.end()));
}

} // namespace game
