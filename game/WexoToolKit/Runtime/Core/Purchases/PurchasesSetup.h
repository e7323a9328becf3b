#pragma once

namespace game {

// Registers the product and subscription catalogue asset types.
void RegisterPurchases();

} // namespace game
