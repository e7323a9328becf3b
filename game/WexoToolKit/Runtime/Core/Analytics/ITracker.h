#pragma once

namespace game {

class DesignEvent;

// Reports one finished design event to one outside analytics service.
class ITracker {
public:
    virtual ~ITracker() = default;
    virtual void TrackEvent(DesignEvent& designEvent) = 0;
};

} // namespace game
