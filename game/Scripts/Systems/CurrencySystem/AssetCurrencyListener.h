#pragma once

#include "game/Scripts/Systems/CurrencySystem/AssetVariableListener.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

namespace game {

// The base of the components that react to a currency's changes.
class AssetCurrencyListener : public AssetVariableListener<Currency, CurrencyData> {};

} // namespace game
