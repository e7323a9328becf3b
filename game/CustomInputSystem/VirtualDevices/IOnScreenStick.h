#pragma once

#include "engine/ui/OnScreenStick.h"

namespace game {

// What the stick forwarders need of an on-screen stick (fixed, floating or dynamic): the engine's
// stick control, whose Direction() is -1..1 per axis and (0, 0) at rest.
using IOnScreenStick = engine::OnScreenStick;

} // namespace game
