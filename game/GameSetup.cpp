#include "game/GameSetup.h"

namespace game {

void RegisterGame() {}

} // namespace game
