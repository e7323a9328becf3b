#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/SnakeCollectableProcessor.h"
#include "game/Scripts/Core/Gameplay/Snake/IStateChangeable.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

class Currency;

// The amounts of each currency a snake picked up in its level, in the order first picked up; they
// are granted only when the level ends (through the round rewards).
class CurrenciesProcessor : public SnakeCollectableProcessor, public IStateChangeable {
public:
    using CollectedList = std::vector<std::pair<Currency*, int>>;

    CollectableType Type() const override { return CollectableType::Currency; }
    // While active, adds a currency pickup's amount of its currency; anything else is ignored.
    void Process(BaseCollectable* collectable) override;
    // Switched on, the list has room for the currencies a level hands out, so a pickup in the
    // middle of play does not grow it.
    void SetState(bool state) override;

    // Adds `amount` to the currency's entry (a new entry at the end when it had none); null is ignored.
    void CollectCurrency(Currency* currency, int amount);
    // The entry, or 0.
    int GetCollectedAmount(const Currency* currency) const;
    void ResetCollectedCurrencies() { _collectedCurrencies.clear(); }
    const CollectedList& CollectedCurrencies() const { return _collectedCurrencies; }
    bool IsActive() const { return _isActive; }

private:
    static constexpr std::size_t CURRENCY_ROOM = 4;

    CollectedList _collectedCurrencies;
    bool _isActive = false;
};

} // namespace game
