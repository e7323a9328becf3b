#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"

namespace game {

// The ad and game-loop half of EventsNameCreator, for callers that name only those events.
class AdEventsNameCreator {
public:
    static std::string GetName(AdTypes type, AdActionsEnum action) { return EventsNameCreator::GetName(type, action); }
    static std::string GetName(GameLoopEnum action) { return EventsNameCreator::GetName(action); }
};

} // namespace game
