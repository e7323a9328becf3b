#pragma once

namespace game {

// Registers the upgrades' asset types and components.
void RegisterSimpleUpgrades();

} // namespace game
