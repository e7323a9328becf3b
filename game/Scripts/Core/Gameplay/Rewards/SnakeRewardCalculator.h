#pragma once

#include "game/Scripts/Core/Gameplay/Rewards/ISnakeRewardCalculator.h"

#include "engine/assets/Asset.h"

namespace game {

class Currency;
class ILocalSnakeGetter;
class SnakeRoundRewards;

// The round's rewards from the player's kills, final size and the currencies its snake picked up:
// gems per kill, coins and battle-pass points by size, then every picked-up amount folded into
// the record of its currency (or appended). It only computes and stores; the result screen grants.
//   {"$type": "SnakeRewardCalculator", "snakeRoundRewards": {"$ref": ...}, "gemsCurrency": {"$ref": ...},
//    "coinsCurrency": {"$ref": ...}, "battlePassCurrency": {"$ref": ...}, "gemsPerKill": 5}
class SnakeRewardCalculator : public engine::Asset, public ISnakeRewardCalculator {
public:
    static constexpr const char* ROUND_REWARD = "round_reward";
    static constexpr const char* ROUND_REWARD_COLLECTED = "round_reward_collected";

    SnakeRoundRewards* snakeRoundRewards = nullptr;
    Currency* gemsCurrency = nullptr;
    Currency* coinsCurrency = nullptr;
    Currency* battlePassCurrency = nullptr;
    int gemsPerKill = 0;

    // Injection (the scene's installer calls it).
    void Construct(ILocalSnakeGetter* localSnakeGetter) { _localSnakeGetter = localSnakeGetter; }
    // Nothing (logged) without a player's snake or a rewards asset; a snake without a currencies
    // processor counts as having picked nothing up.
    void FillRewards() override;
    // level x 5.5 + 600 in single precision, rounded half to even.
    static int CalculateCoinsReward(int level);
    // The level itself.
    static int CalculateBattlePassReward(int level);

    void Deserialize(const engine::AssetReader& reader) override;

private:
    ILocalSnakeGetter* _localSnakeGetter = nullptr;
};

} // namespace game
