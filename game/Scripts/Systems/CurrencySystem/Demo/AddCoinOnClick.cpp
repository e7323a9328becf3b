/*
 * Applies one click's change to the currency, then reports it.
 */
#include "game/Scripts/Systems/CurrencySystem/Demo/AddCoinOnClick.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

namespace game {

void AddCoinOnClick::OnClick() {
    if (!Currency) return;
    const bool spending = _numberOfCoins < 0;
    PositionData places = spending ? PositionData(Target.Get(), transform()) : PositionData(transform(), Target.Get());
    // Set before AddToValue because listeners read it inside that call, and this overload does not
    // set it.
    Currency->CurrencyFX = CurrencyFX;
    Currency->AddToValue(_numberOfCoins, places);
    Currency->SendCurrencyEvent(_numberOfCoins, "");
}

} // namespace game
