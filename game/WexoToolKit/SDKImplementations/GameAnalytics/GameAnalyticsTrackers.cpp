#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsTrackers.h"

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"

namespace game {

GameAnalyticsFields ToGameAnalyticsFields(const DesignEvent& designEvent) {
    const DesignEventValueList& values = designEvent.Values().Entries();
    return GameAnalyticsFields(values.begin(), values.end());
}

// The SDK call that would take the fields is not connected, so they are dropped.
void GALevelStartTracker::TrackEvent(DesignEvent& designEvent) { (void)ToGameAnalyticsFields(designEvent); }

void GALevelFinishTracker::TrackEvent(DesignEvent& designEvent) { (void)ToGameAnalyticsFields(designEvent); }

void GALevelFailTracker::TrackEvent(DesignEvent& designEvent) { (void)ToGameAnalyticsFields(designEvent); }

} // namespace game
