#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/TrackersEnum.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class AnalyticsSettings;

// Fills the analytics manager's tracker lists from the analytics settings.
class AnalyticsImplementationFactory {
public:
    // A registered tracker and the full type name by which settings select it.
    struct RegisteredTracker {
        std::string typeName;
        std::shared_ptr<ITracker> tracker;
    };

    // The tracker objects this edition registers, made once and shared by every list: the attribution
    // service's design-event, marketing-optimisation, purchase-success, purchase-start and
    // subscription-show trackers, in that order.
    static std::vector<RegisteredTracker>& TrackersImplementations();
    // A holder with all 24 lists filled from the settings' current platform; every list empty when the
    // settings name no platform entry.
    static AnalyticsTrackersHolder CreateTrackersList(const AnalyticsSettings& settings);
    // For each configured name in order, every registered tracker whose type name contains it; one new
    // DummyEventTracker when nothing matched.
    static AnalyticsTrackersHolder::TrackerList CreateTrackersFromSettings(const std::vector<TrackersEnum>& configured,
                                                                          const std::vector<RegisteredTracker>& registered);
};

} // namespace game
