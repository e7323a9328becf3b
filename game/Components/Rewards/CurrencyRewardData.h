#pragma once

#include "game/Scripts/Helpers/FxManager/FxEnum.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyData.h"

#include <optional>
#include <string>
#include <utility>

namespace game {

class Currency;

// An amount of a currency to grant, with where its effect flies, the analytics place and the
// effect to play.
struct CurrencyRewardData {
    CurrencyRewardData() = default;
    CurrencyRewardData(game::Currency* currency, int amount, std::optional<game::PositionData> positionData, std::string source, FxEnum effect)
        : Currency(currency), Amount(amount), PositionData(std::move(positionData)), Source(std::move(source)), CurrencyFX(effect) {}

    game::Currency* Currency = nullptr;
    int Amount = 0;
    std::optional<game::PositionData> PositionData;
    std::string Source;
    FxEnum CurrencyFX = FxEnum::None;
};

} // namespace game
