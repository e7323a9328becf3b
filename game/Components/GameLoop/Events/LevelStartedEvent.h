#pragma once

#include "engine/signals/GameEvent.h"

namespace game {

// The event asset raised when a round starts (after the start delay): every snake switches its
// components on and is alive, the snakes manager sends its bots in. It carries no data.
class LevelStartedEvent : public engine::GameEvent<> {};

} // namespace game
