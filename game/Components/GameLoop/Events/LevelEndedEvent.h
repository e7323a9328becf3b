#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

// What a level's end tells its listeners.
struct LevelEndedEventData {
    bool isWin = false;
};

// The event asset raised once when a level ends, before the end delay; the snakes manager
// switches every snake off.
class LevelEndedEvent : public engine::GameEvent<const LevelEndedEventData&> {};

} // namespace game
