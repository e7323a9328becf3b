#pragma once

namespace game {

// Registers the game's scenes, prefabs, asset types and boot types with the engine. Called once
// by the executable and by each test fixture that boots the game.
void RegisterGame();

} // namespace game
