#include "game/Scripts/Core/Gameplay/Arena/LocationBound.h"

namespace game {

bool LocationBound::ShouldBounce(SnakeController*) { return true; }

} // namespace game
