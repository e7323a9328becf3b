#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"

namespace game {

void CurrenciesProcessor::CollectCurrency(Currency* currency, int amount) {
    if (!currency) return;
    for (auto& [collected, total] : _collectedCurrencies) {
        if (collected == currency) {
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
