#pragma once

namespace game {

// Registers the five scenes and the boot templates with the engine.
void RegisterGameScenes();

} // namespace game
