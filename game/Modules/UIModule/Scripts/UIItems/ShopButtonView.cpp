/*
 * Keeps a currency subscription from Awake to OnDestroy, with _subscribed holding the object that
 * issued the token so that the token goes back to it.
 */
#include "game/Modules/UIModule/Scripts/UIItems/ShopButtonView.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"

namespace game {

void ShopButtonView::Awake() {
    if (!_currency) return;
    _subscribed = _currency;
    _token = _currency->OnValueChanged.Subscribe([this](const CurrencyData& value) { OnCurrencyChanged(value); });
}

void ShopButtonView::OnDestroy() {
    if (_subscribed) _subscribed->OnValueChanged.Unsubscribe(_token);
    _subscribed = nullptr;
}

} // namespace game
