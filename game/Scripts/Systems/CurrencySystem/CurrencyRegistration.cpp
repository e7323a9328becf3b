/*
 * Ties the asset type name "Currency" to the Currency class in the asset registry.
 */
#include "game/Scripts/Systems/CurrencySystem/CurrencyRegistration.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"

namespace game {

void RegisterCurrencySystem() { engine::AssetRegistry::RegisterType<Currency>("Currency"); }

} // namespace game
