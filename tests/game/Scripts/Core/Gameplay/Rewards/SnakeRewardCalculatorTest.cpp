/*
 * Checks how a finished round turns into gem, coin and battle pass rewards. The first suite feeds
 * plain sizes to the two static formulas. The second gives a spawned player an eaten score, kills
 * and picked-up currencies, calls FillRewards and compares the records in order. The calculator
 * finds the player through the fixture's fake snake list, so leaving that list empty covers a
 * round without a player.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"

#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRoundRewards.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/signals/Variable.h"

#include <string>
#include <vector>

namespace {

using game::SnakeRewardCalculator;

struct CoinsCase {
    int size;
    int coins;
};

class CoinsRewardTest : public ::testing::TestWithParam<CoinsCase> {};

TEST_P(CoinsRewardTest, SizeGivesCoinsRoundedHalfToEven) {
    // The rows fit 600 + 5.5 * size: size 1 gives 605.5 and goes up to 606, size 3 gives 616.5 and
    // goes down to 616, each to the even neighbour.
    EXPECT_EQ(SnakeRewardCalculator::CalculateCoinsReward(GetParam().size), GetParam().coins);
    EXPECT_EQ(SnakeRewardCalculator::CalculateBattlePassReward(GetParam().size), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CoinsRewardTest,
                         ::testing::Values(CoinsCase{0, 600}, CoinsCase{1, 606}, CoinsCase{3, 616}, CoinsCase{5, 628}, CoinsCase{100, 1150}));

// One round's end: the player's eaten score, kills and picked-up currencies, and the records made.
struct Expected {
    const char* currency; // "gems", "coins", "pass", "other"
    int amount;
    const char* source;
};

struct FillCase {
    const char* name;
    float eaten;
    int kills;
    std::vector<std::pair<const char*, int>> picked;
    std::vector<Expected> rewards;
};

class SnakeRewardFillTest : public snaketest::SnakeFixture, public ::testing::WithParamInterface<FillCase> {
protected:
    // Maps a row's currency name to its object, since the table holds no currency pointers. A name
    // outside the three known ones gives the fixture's own currency.
    game::Currency* Named(const std::string& name) {
        if (name == "gems") return calculator->gemsCurrency;
        if (name == "coins") return calculator->coinsCurrency;
        if (name == "pass") return calculator->battlePassCurrency;
        return &other;
    }
    void SetUp() override {
        SnakeFixture::SetUp();
        calculator = engine::AssetRegistry::Load<SnakeRewardCalculator>("Gameplay/Rewards/SnakeRewardCalculator");
        calculator->gemsPerKill = 5;
        // The list has no local snake yet; it is set after the spawn below, so the calculator has
        // to look up the player when it fills, not here.
        calculator->Construct(&snakes);
        // The initial score of 40 must not count as eaten: the row with nothing eaten still
        // expects 0 pass points and 600 coins.
        player = Spawn(game::PlayerType::LocalPlayer, {}, 0.0f, 40);
        snakes.local = player;
        processor = player->gameObject()->GetComponentInChildren<game::CurrenciesProcessor>(true);
        if (!processor) processor = player->gameObject()->AddComponent<game::CurrenciesProcessor>();
    }
    SnakeRewardCalculator* calculator = nullptr;
    game::SnakeController* player = nullptr;
    game::CurrenciesProcessor* processor = nullptr;
    game::Currency other;
};

TEST_P(SnakeRewardFillTest, TheRoundBecomesGemsCoinsAndPassPointsWithPickUpsFoldedIn) {
    const FillCase& round = GetParam();
    FeedTo(player, round.eaten);
    player->killCountVariable->SetValue(round.kills);
    for (const auto& [currency, amount] : round.picked) processor->CollectCurrency(Named(currency), amount);
    // A leftover record that no row expects, so the fill has to drop old records instead of adding
    // to them.
    calculator->snakeRoundRewards->AddReward({&other, 99, std::nullopt, "stale", game::FxEnum::None});

    calculator->FillRewards();

    const auto& rewards = calculator->snakeRoundRewards->Rewards();
    ASSERT_EQ(rewards.size(), round.rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rewards[i].Currency, Named(round.rewards[i].currency));
        EXPECT_EQ(rewards[i].Amount, round.rewards[i].amount);
        EXPECT_EQ(rewards[i].Source, round.rewards[i].source);
        EXPECT_FALSE(rewards[i].PositionData.has_value());
        EXPECT_EQ(rewards[i].CurrencyFX, game::FxEnum::None);
    }
}

// In the third row 3.5 rounds to 4, so coins are 600 + 22, and the picks 40 + 2 bring them to 664
// under the collected source. In the last row one kill at 5 gems plus 3 picked gives 8, and the
// extra currency gets its own record at the end.
INSTANTIATE_TEST_SUITE_P(
    Rounds, SnakeRewardFillTest,
    ::testing::Values(
        FillCase{"NothingDone", 0.0f, 0, {}, {{"gems", 0, "round_reward"}, {"coins", 600, "round_reward"}, {"pass", 0, "round_reward"}}},
        FillCase{"KillsAndHalfwaySizeRoundsToEven", 2.5f, 3, {}, {{"gems", 15, "round_reward"}, {"coins", 611, "round_reward"}, {"pass", 2, "round_reward"}}},
        FillCase{"PickedCoinsJoinTheCoinsRecord", 3.5f, 0, {{"coins", 40}, {"coins", 2}},
                 {{"gems", 0, "round_reward"}, {"coins", 664, "round_reward_collected"}, {"pass", 4, "round_reward"}}},
        FillCase{"AnotherCurrencyIsAppended", 0.0f, 1, {{"other", 7}, {"gems", 3}},
                 {{"gems", 8, "round_reward_collected"}, {"coins", 600, "round_reward"}, {"pass", 0, "round_reward"}, {"other", 7, "round_reward_collected"}}}),
    [](const auto& info) { return std::string(info.param.name); });

class SnakeRewardCalculatorTest : public snaketest::SnakeFixture {};

TEST_F(SnakeRewardCalculatorTest, WithoutAPlayerTheRewardsStayAsTheyWere) {
    auto* calculator = engine::AssetRegistry::Load<SnakeRewardCalculator>("Gameplay/Rewards/SnakeRewardCalculator");
    calculator->Construct(&snakes);
    game::Currency other;
    // With no local snake the fill must keep this record, unlike a normal fill, and log an error.
    calculator->snakeRoundRewards->AddReward({&other, 5, std::nullopt, "earlier", game::FxEnum::None});
    testsupport::LogCapture errors(engine::LogLevel::Error);
    calculator->FillRewards();
    EXPECT_EQ(calculator->snakeRoundRewards->Rewards().size(), 1u);
    EXPECT_TRUE(errors.Has({"[SnakeRewardCalculator]"}));
}

} // namespace
