#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/DesignEvent.h"

namespace game {

// A finished event made from another: same name, and the very same value map, so a value added to
// either is seen by both.
class DesignEventExtended : public DesignEvent {
public:
    explicit DesignEventExtended(const DesignEvent& source) : DesignEvent(source, ShareValues{}) {}

    // Adds "connection" = "1" when the network is reachable, else "0"; returns this event.
    DesignEventExtended& AddConnectionStatus();
};

} // namespace game
