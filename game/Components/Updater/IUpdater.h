#pragma once

#include "game/Components/Updater/UpdateCallbackList.h"

namespace game {

// A per-frame callback source. Consumers add their tick to OnUpdate (and remove it with the
// token); SetState switches the calls on or off without dropping the ticks.
class IUpdater {
public:
    virtual ~IUpdater() = default;
    // The ticks called every frame while the updater is active.
    virtual UpdateCallbackList& OnUpdate() = 0;
    virtual void SetState(bool isActive) = 0;
};

} // namespace game
