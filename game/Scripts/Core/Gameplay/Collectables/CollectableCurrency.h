#pragma once

#include "game/Scripts/Core/Gameplay/Collectables/BaseCollectable.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Currency;
class CurrencySpawnConfig;

// A currency pickup: worth `amount` of `currency`, which the player's currency processor tallies
// for the end of the level. Plays its idle effect while in play and spawns its collect effect
// when a snake takes it.
class CollectableCurrency : public BaseCollectable {
public:
    FxEnum collectEffect = FxEnum::None;
    // May be null.
    engine::ParticleSystem* idleEffect = nullptr;
    int amount = 0;
    Currency* currency = nullptr;

    CollectableType Type() const override { return CollectableType::Currency; }
    // The base's, then currency and amount from a CurrencySpawnConfig (another config keeps
    // them), then the idle effect plays.
    void Initialize(CollectableSpawnConfig* config) override;
    // The base's; when accepted, the idle effect stops and the collect effect appears here.
    bool BeginEating(SnakeController* snake) override;
    // Sets both; nothing in the game calls it.
    void SetCurrencyAmount(Currency* value, int newAmount);

    int Amount() const { return amount; }
    Currency* GetCurrency() const { return currency; }

private:
    CurrencySpawnConfig* _currencyConfig = nullptr;
};

} // namespace game
