#pragma once

#include "game/WexoToolKit/Runtime/Core/Analytics/ITracker.h"

namespace game {

// The analytics platform's design-event tracker; the platform is not connected in this edition, so
// it reports nothing.
class FBDesignEventTracker : public ITracker {
public:
    void TrackEvent(DesignEvent&) override {}
};

} // namespace game
