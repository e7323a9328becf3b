#pragma once

namespace game {

// Registers the input-action asset type and, to run before the first scene, the virtual devices
// and the Move debug logger. Called from RegisterGame.
void RegisterCustomInputSystem();

} // namespace game
