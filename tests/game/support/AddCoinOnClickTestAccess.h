#pragma once

#include "game/Scripts/Systems/CurrencySystem/Demo/AddCoinOnClick.h"

namespace game {

// What tests set on the demo coin button in place of a builder.
struct AddCoinOnClickTestAccess {
    static void SetNumberOfCoins(AddCoinOnClick& button, int value) { button._numberOfCoins = value; }
};

} // namespace game
