#pragma once

namespace game {

// Registers the carousel item effect configs: "AlphaConfig", "AnchoredPositionConfig",
// "RotationConfig", "SizeConfig".
void RegisterSelector();

} // namespace game
