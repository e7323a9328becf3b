#pragma once

#include "game/Components/Rewards/BaseRewardData.h"
#include "game/Scripts/Helpers/FxManager/FxEnum.h"
#include "game/Scripts/Systems/CurrencySystem/CurrencyData.h"

#include "engine/assets/AssetReader.h"

#include <optional>
#include <string>
#include <utility>

namespace game {

class Currency;

// An amount of a currency to grant, with where its effect flies, the analytics place and the
// effect to play. Fields: "Currency" ({"$ref"}), "Amount", "Source", "CurrencyFX".
struct CurrencyRewardData : BaseRewardData {
    CurrencyRewardData() = default;
    CurrencyRewardData(game::Currency* currency, int amount, std::optional<game::PositionData> positionData, std::string source, FxEnum effect)
        : Currency(currency), Amount(amount), PositionData(std::move(positionData)), Source(std::move(source)), CurrencyFX(effect) {}

    game::RewardType RewardType() const override { return game::RewardType::Currency; }
    // The amount in the short number format ("1.5K"); empty when that gives nothing.
    std::string RewardTitle() const override;
    void Deserialize(const engine::AssetReader& reader);

    game::Currency* Currency = nullptr;
    int Amount = 0;
    std::optional<game::PositionData> PositionData;
    std::string Source;
    FxEnum CurrencyFX = FxEnum::None;
};

} // namespace game
