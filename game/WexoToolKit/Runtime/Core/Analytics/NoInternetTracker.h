#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/AnalyticsTrackersHolder.h"
#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// The placeholder tracker of start-up: notes the event to the toolkit logger and reports nothing.
class NoInternetTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

// Reports nothing; stands in a list that the settings leave empty.
class DummyEventTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};

// The placeholder tracker holder: seventeen families each get their own NoInternetTracker; the A/B
// version, balance, restore, level-up, purchase-start, subscription-show and user-info lists stay empty.
AnalyticsTrackersHolder NoInternetTrackersHolder();

} // namespace game
