#pragma once

namespace game {

// Registers the toolkit's asset types and captures the main thread; called once by RegisterGame.
void RegisterWexoToolKit();

} // namespace game
