/*
 * Keeps a badge in step with whether the shop data reports a possible purchase, checked once in
 * Awake and again on each change of a listed currency. Awake keeps every currency with its token,
 * and OnDestroy unsubscribes from those pairs.
 */
#include "game/Scripts/UI/Lobby/ShopButton.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/core/GameObject.h"

namespace game {

void ShopButton::Awake() {
    engine::Ref<ShopButton> self(this);
    for (Currency* currency : currencies) {
        if (!currency) continue;
        _tokens.emplace_back(currency, currency->OnValueChanged.Subscribe([self](const CurrencyData&) {
            if (ShopButton* button = self.Get()) button->OnCurrencyValueChanged();
        }));
    }
    OnCurrencyValueChanged();
}

void ShopButton::OnDestroy() {
    for (auto& [currency, token] : _tokens) currency->OnValueChanged.Unsubscribe(token);
    _tokens.clear();
}

// Without shop data the badge is hidden.
void ShopButton::OnCurrencyValueChanged() { SetNotifier(shopData && shopData->CanPurchase(nullptr)); }

void ShopButton::SetNotifier(bool value) {
    if (engine::GameObject* badge = notifier.Get()) badge->SetActive(value);
}

} // namespace game
