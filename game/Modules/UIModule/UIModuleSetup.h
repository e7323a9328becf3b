#pragma once

namespace game {

// Registers the interface module's asset types (the engine's interface assets, popup containers).
void RegisterUiModule();

} // namespace game
