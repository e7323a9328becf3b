#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// The fields the game-analytics SDK takes with a level event: the design event's values, in order.
using GameAnalyticsFields = std::vector<std::pair<std::string, std::string>>;

// A copy of every value of the event, in the event's order.
GameAnalyticsFields ToGameAnalyticsFields(const DesignEvent& designEvent);

// The game-analytics SDK's trackers. The SDK is not connected in this edition: the design-event
// tracker reports nothing, and the level trackers build their fields and send nothing.
class GADesignEventTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};

class GALevelStartTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

class GALevelFinishTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

class GALevelFailTracker : public ITracker {
public:
    void TrackEvent(DesignEvent& designEvent) override;
};

} // namespace game
