#pragma once

namespace engine {

// Registers the event and variable asset types with the asset registry: "GameEvent" (no payload),
// "IntEvent", "FloatEvent", "BoolEvent", "StringEvent", "IntVariable", "FloatVariable",
// "BoolVariable", "StringVariable". Call once at start-up, before assets load; calling again is harmless.
void RegisterSignalAssetTypes();

} // namespace engine
