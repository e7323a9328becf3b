#pragma once

namespace game {

// Registers the "Currency" asset type. Call once at start-up, before assets load.
void RegisterCurrencySystem();

} // namespace game
