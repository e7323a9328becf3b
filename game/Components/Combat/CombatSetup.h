#pragma once

namespace game {

// Registers the combat kit's configuration asset types.
void RegisterCombat();

} // namespace game
