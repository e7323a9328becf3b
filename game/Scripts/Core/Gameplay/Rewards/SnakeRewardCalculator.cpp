/*
 * Builds the round's reward list locally from the snake's kills, rounded nutrition score and
 * picked-up currencies, then swaps it into the shared rewards asset. Construct must have supplied
 * the snake getter first, since without a snake FillRewards leaves the asset untouched.
 */
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"

#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Core/Gameplay/Snake/ISnakesGetters.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace game {

void SnakeRewardCalculator::FillRewards() {
    SnakeController* snake = _localSnakeGetter ? _localSnakeGetter->GetLocalSnake() : nullptr;
    if (!snake || !snakeRoundRewards) {
        engine::Log::Error("[SnakeRewardCalculator] No player's snake or no round rewards asset; the rewards stay as they were");
        return;
    }
    const CurrenciesProcessor* processor = snake->gameObject()->GetComponentInChildren<CurrenciesProcessor>(true);
    const int kills = snake->KillCount();
    const int size = engine::Mathf::RoundToInt(snake->GetNutritionScore(false));

    std::vector<CurrencyRewardData> list;
    // These three records are added even when their amount is 0; 3 kills at 5 gems each give 15.
    list.emplace_back(gemsCurrency, kills * gemsPerKill, std::nullopt, ROUND_REWARD, FxEnum::None);
    list.emplace_back(coinsCurrency, CalculateCoinsReward(size), std::nullopt, ROUND_REWARD, FxEnum::None);
    list.emplace_back(battlePassCurrency, CalculateBattlePassReward(size), std::nullopt, ROUND_REWARD, FxEnum::None);
    if (processor) {
        for (const auto& [currency, amount] : processor->CollectedCurrencies()) {
            // Currencies are matched by pointer. Picking up 4 gems after earning 15 leaves one
            // record of 19, now labelled as collected; a currency not yet listed gets its own
            // record.
            auto found = std::find_if(list.begin(), list.end(), [currency](const CurrencyRewardData& reward) { return reward.Currency == currency; });
            if (found != list.end()) *found = CurrencyRewardData(currency, found->Amount + amount, std::nullopt, ROUND_REWARD_COLLECTED, FxEnum::None);
            else list.emplace_back(currency, amount, std::nullopt, ROUND_REWARD_COLLECTED, FxEnum::None);
        }
    }
    // Cleared only once the new list is complete, so rewards never add up over rounds.
    snakeRoundRewards->Clear();
    snakeRoundRewards->AddRewards(list);
}

int SnakeRewardCalculator::CalculateCoinsReward(int level) {
    // Size 100 gives 550 + 600 = 1150; size 103 gives 1166.5, which rounds to the even 1166.
    const float product = static_cast<float>(level) * 5.5f;
    const float coins = product + 600.0f;
    return engine::Mathf::RoundToInt(coins);
}

int SnakeRewardCalculator::CalculateBattlePassReward(int level) { return engine::Mathf::RoundToInt(static_cast<float>(level)); }

void SnakeRewardCalculator::Deserialize(const engine::AssetReader& reader) {
    // The base reads its own part before the references and gemsPerKill are filled in.
    engine::Asset::Deserialize(reader);
    reader.ReadRef("snakeRoundRewards", snakeRoundRewards);
    reader.ReadRef("gemsCurrency", gemsCurrency);
    reader.ReadRef("coinsCurrency", coinsCurrency);
    reader.ReadRef("battlePassCurrency", battlePassCurrency);
    reader.Read("gemsPerKill", gemsPerKill);
}

} // namespace game
