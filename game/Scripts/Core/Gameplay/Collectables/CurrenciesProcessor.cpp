/*
 * Keeps a running total per currency in a short list that is searched from the front, with the
 * Currency pointer as the key. Process is the gated way in; CollectCurrency adds its amount even
 * while the processor is inactive.
 */
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"

#include "game/Scripts/Core/Gameplay/Collectables/CollectableCurrency.h"

namespace game {

void CurrenciesProcessor::SetState(bool state) {
    // Switching off keeps the totals; only ResetCollectedCurrencies empties them.
    _isActive = state;
    if (state && _collectedCurrencies.capacity() < CURRENCY_ROOM) _collectedCurrencies.reserve(CURRENCY_ROOM);
}

void CurrenciesProcessor::Process(BaseCollectable* collectable) {
    if (!_isActive || !collectable || collectable->Type() != CollectableType::Currency) return;
    if (auto* currency = dynamic_cast<CollectableCurrency*>(collectable)) CollectCurrency(currency->GetCurrency(), currency->Amount());
}

void CurrenciesProcessor::CollectCurrency(Currency* currency, int amount) {
    if (!currency) return;
    for (auto& [collected, total] : _collectedCurrencies) {
        if (collected == currency) {
            // Amounts of 5 and then 3 of one currency leave a single entry of 8.
            total += amount;
            return;
        }
    }
    _collectedCurrencies.emplace_back(currency, amount);
}

int CurrenciesProcessor::GetCollectedAmount(const Currency* currency) const {
    for (const auto& [collected, total] : _collectedCurrencies) {
        if (collected == currency) return total;
    }
    return 0;
}

} // namespace game
