/*
 * Exercises the life of a snake from spawn through feeding and death to reuse from the pool or
 * revival. Most tests spawn through the fixture, drive the controller or one of its signals
 * directly, and then compare scores, body length, food on the ground or handler counts. Since
 * snakes are pooled, a recurring concern is that a second life keeps the wiring of the first but
 * none of its state. Ranges in the settings are often given equal ends, so that a random pick has
 * one possible outcome.
 */
#include "SnakeFixture.h"

#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/GameLoop/Events/LevelStartedEvent.h"
#include "game/Scripts/Core/Gameplay/Speed/SnakeSpeedAggregator.h"
#include "game/Scripts/Core/Gameplay/Speed/SpeedCalculators.h"
#include "game/support/SnakeControllerTestAccess.h"

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/signals/Variable.h"

#include <string>
#include <vector>

using game::PlayerType;
using game::SnakeController;

namespace {

class SnakeControllerTest : public snaketest::SnakeFixture {};

TEST_F(SnakeControllerTest, ASpawnedSnakeIsWiredOnceAndStaysOffUntilSwitchedOn) {
    // The last argument keeps the fixture from switching the snake on, so the off state can be
    // seen first.
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 1, false);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(game::SnakeControllerTestAccess::WiringCount(*bot), 1);
    EXPECT_FALSE(bot->IsAlive());
    EXPECT_FALSE(bot->HeadMovement()->IsActive());
    EXPECT_FALSE(bot->GetFoodProcessor()->IsActive());
    // Spawn order: the body is rebuilt before the food processor announces the spawn, so the
    // announcement already finds head and tail.
    EXPECT_EQ(bot->PiecesCount(), 2);
    EXPECT_EQ(bot->GetFoodProcessor()->BodyPartsCount(), 3);
    // Food, currency and boosters.
    EXPECT_EQ(bot->CollectablesManager()->ProcessorCount(), 3u);
    bot->Activate();
    EXPECT_TRUE(bot->IsAlive());
    EXPECT_TRUE(bot->HeadMovement()->IsActive());
    EXPECT_TRUE(bot->GetFoodProcessor()->IsActive());
}

TEST_F(SnakeControllerTest, TheLevelStartSwitchesOnEverySnakeInstanceIncludingPooledOnes) {
    auto* started = engine::AssetRegistry::Load<game::LevelStartedEvent>("Gameplay/Events/LevelStartedEvent");
    ASSERT_NE(started, nullptr);
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 1, false);
    started->Raise();
    EXPECT_TRUE(bot->IsAlive());
    // Snakes still waiting in the pool were never spawned, yet the event has to reach them too.
    for (SnakeController* pooled : spawner->BotSnakePool().GetAvailableObjects()) EXPECT_TRUE(pooled->IsAlive());
}

TEST_F(SnakeControllerTest, SpawnKillAndRespawnStartsTheReusedSnakeClean) {
    // Initial score, bonus and eaten score all differ from what the second life should show, so
    // anything carried over becomes visible in the checks after the respawn.
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 7);
    bot->SetScoreSoftCap(1e9f);
    bot->GetFoodProcessor()->AddAdditionalNutritionScore(5.0f);
    FeedTo(bot, 40.0f);
    const int longest = bot->BodyController()->MaxPartsCount();
    // Makes sure the body really grew; otherwise the later checks for a length of 2 would prove
    // nothing.
    ASSERT_GT(bot->PiecesCount(), 2);
    ASSERT_GT(longest, 2);
    auto* aggregator = bot->HeadMovement()->SpeedAggregator();
    ASSERT_NE(aggregator, nullptr);
    // Counted while the first life is running and compared after the respawn: wiring the snake a
    // second time would raise both numbers and make every collectable count twice.
    const std::size_t collectableHandlers = bot->OnCollectableProcessed.HandlerCount();
    const std::size_t nutritionHandlers = bot->GetFoodProcessor()->OnNutritionChanged.HandlerCount();

    int deaths = 0;
    bot->OnSnakeDied.Subscribe([&] { ++deaths; });
    bot->ForceDie();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(bot->GetDeathData().deadSnake, bot);
    // A forced death has no other snake involved, so the snake is recorded as its own killer.
    EXPECT_EQ(bot->GetDeathData().killerSnake, bot);
    EXPECT_TRUE(bot->BodyParts().empty());
    spawner->ReturnSnakeToPool(bot);
    EXPECT_FALSE(bot->IsAlive());
    // The middle parts have to go back to their pool as well, or each death would use up some of
    // the limited stock.
    EXPECT_EQ(spawner->MiddleBodyPartPool().GetUsedObjects().size(), 0u);
    bot->ForceDie(); // a bot back in its pool cannot die again
    EXPECT_EQ(deaths, 1);

    SnakeController* again = nullptr;
    // The pool may hand out its other bots first. The fixture sets it to three, so four tries
    // leave one to spare, and the assert below fails if the snake never comes back.
    for (int i = 0; i < 4 && again != bot; ++i) again = Spawn(PlayerType::Bot, {}, 0.0f, 3); // the pool hands it out again
    ASSERT_EQ(again, bot);
    EXPECT_EQ(game::SnakeControllerTestAccess::WiringCount(*again), 1);
    // Without the initial score nothing is eaten yet; with it the total is the new 3, not the 7 of
    // the first life.
    EXPECT_FLOAT_EQ(again->GetNutritionScore(false), 0.0f);
    EXPECT_FLOAT_EQ(again->GetNutritionScore(true), 3.0f);
    EXPECT_FLOAT_EQ(again->GetFoodProcessor()->PendingNutrition(), 0.0f);
    EXPECT_FLOAT_EQ(again->GetFoodProcessor()->NextBodyPartPrice(), 0.5f * 3.0f); // fresh price for 3 parts
    EXPECT_EQ(again->BodyController()->MaxPartsCount(), 2);
    EXPECT_EQ(again->PiecesCount(), 2);
    // Subscriptions are made once however often the snake lives.
    EXPECT_EQ(again->OnCollectableProcessed.HandlerCount(), collectableHandlers);
    EXPECT_EQ(again->GetFoodProcessor()->OnNutritionChanged.HandlerCount(), nutritionHandlers);
}

TEST_F(SnakeControllerTest, RebuildingTheSpeedChainDisposesTheOldCalculators) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    auto* aggregator = player->HeadMovement()->SpeedAggregator();
    // The lookup result is cast to the concrete type, so a null here means that the calculator is
    // absent or of another type.
    auto* first = dynamic_cast<game::NutritionToSpeedCalculator*>(aggregator->GetSpeedCalculator(game::SpeedCalculatorType::NutritionToSpeed));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsSubscribed());
    const std::size_t handlers = player->OnCollectableProcessed.HandlerCount();
    // What the first life ate speeds it up; the next life starts from nothing eaten.
    player->OnCollectableProcessed.Invoke(nullptr);
    ASSERT_GT(first->TargetSpeedModifier(), 1.0f);
    player->ForceDie();
    spawner->ReturnSnakeToPool(player);
    // Read before the respawn on purpose: returning to the pool already has to end the
    // subscription, and the next spawn replaces this calculator, so the old pointer is not used
    // after that.
    EXPECT_FALSE(first->IsSubscribed());
    SnakeController* again = Spawn(PlayerType::LocalPlayer);
    ASSERT_EQ(again, player);
    // The aggregator itself is kept across lives, so the earlier pointer to it still leads to the
    // new calculator.
    auto* second = dynamic_cast<game::NutritionToSpeedCalculator*>(aggregator->GetSpeedCalculator(game::SpeedCalculatorType::NutritionToSpeed));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TargetSpeedModifier(), 1.0f);
    EXPECT_TRUE(second->IsSubscribed());
    EXPECT_EQ(again->OnCollectableProcessed.HandlerCount(), handlers);
}

TEST_F(SnakeControllerTest, ThePlayersDeathRaisesTheEventOnceDeactivatesAndReviveRestoresTheLength) {
    auto* deathEvent = engine::AssetRegistry::Load<game::AssetDeathEvent>("Gameplay/Events/PlayerDeathEvent");
    std::vector<game::DeathData> deaths;
    const auto token = deathEvent->Subscribe([&](const game::DeathData& data) { deaths.push_back(data); });
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // Head and tail plus 28 middle parts make the 30 pieces checked here and again after the
    // revival.
    player->BodyController()->SpawnBodyParts(28);
    ASSERT_EQ(player->PiecesCount(), 30);
    SnakeController* killer = Spawn(PlayerType::Bot, {20, 0, 0});
    // The killer has to be the bigger one for the head contact to end in the player's death.
    FeedTo(killer, 100.0f);
    // The killer's head reaches the player's head: the bigger snake eats it.
    player->Head()->ShouldBounce(killer);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0].deadSnake, player);
    EXPECT_EQ(deaths[0].killerSnake, killer);
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_TRUE(player->IsAlive()); // kept while deactivated
    player->ForceDie();             // an empty body dies no more
    EXPECT_EQ(deaths.size(), 1u);

    // Capturing starts after the death, so only what the revival logs can match. The 28 in the
    // message counts the middle parts, without head and tail.
    testsupport::LogCapture log(engine::LogLevel::Info);
    int revived = 0;
    player->OnSnakeRevived.Subscribe([&] { ++revived; });
    player->Revive();
    EXPECT_EQ(revived, 1);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_EQ(player->PiecesCount(), 30);
    EXPECT_TRUE(log.Has({"[SnakeBodyController] Restored body parts 28"}));
    // The handler writes to a local vector by reference, so it has to be removed before that
    // vector goes away.
    deathEvent->Unsubscribe(token);
}

TEST_F(SnakeControllerTest, AGradualFeedIsSpreadOverItsDurationAndASecondFeedDropsTheRest) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    // One second at five portions per second splits the 10 into portions of 2.
    bot->settings.fakeFeedDurationRange = {1.0f, 1.0f};
    bot->settings.maxFeedCountPerSecond = 5;
    bot->Feed(10.0f, false);
    std::vector<float> seen;
    // 70 frames of 0.02 s make 1.4 s, longer than the feed lasts. A score is stored only when it
    // changes, so the list shows the portions and not the frames.
    for (int frame = 0; frame < 70; ++frame) {
        engine::Engine::Step(0.02f);
        const float score = bot->GetNutritionScore(false);
        if (seen.empty() || seen.back() != score) seen.push_back(score);
    }
    EXPECT_EQ(seen, (std::vector<float>{0, 2, 4, 6, 8, 10}));
    bot->Feed(10.0f, false);
    for (int frame = 0; frame < 25; ++frame) engine::Engine::Step(0.02f); // half-way: two steps fed
    // Two portions of 2 have arrived by now. The new feed cancels the remaining 6, which leaves 10
    // + 4 + 2 = 16.
    bot->Feed(2.0f, false);
    for (int frame = 0; frame < 70; ++frame) engine::Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(bot->GetNutritionScore(false), 10.0f + 4.0f + 2.0f);
}

struct ShedCase {
    const char* name;
    float partScale;
    engine::Vector2 pieces;
    int expected;
};

class ShedFoodTest : public snaketest::SnakeFixture, public ::testing::WithParamInterface<ShedCase> {};

TEST_P(ShedFoodTest, ABittenOffPartSheds) {
    const ShedCase& c = GetParam();
    SnakeController* bot = Spawn(PlayerType::Bot);
    // Rows run from the largest scale down, and the first one the part's scale reaches is used. A
    // scale of 2.5 takes the fixed 9 pieces whatever the case asks for; 0.5 reaches no row and
    // falls to the last.
    bot->settings.eatenFoodParams = {{2.0f, {9, 9}, 1.0f}, {1.0f, c.pieces, 0.5f}};
    // Only the difference is checked, so food already lying around does not matter.
    const std::size_t before = Food()->GetAllFood()->size();
    game::SnakeBodyPart* tail = bot->BodyParts().back();
    tail->SetScale(c.partScale);
    // Raising the signal stands in for a bite, so no second snake or collision is needed.
    bot->BodyController()->OnBodyPartEaten.Invoke(tail);
    EXPECT_EQ(Food()->GetAllFood()->size() - before, static_cast<std::size_t>(c.expected)) << c.name;
}

// Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The range 0.2 to 0.4 rounds to
// 0 wherever the pick falls.
INSTANTIATE_TEST_SUITE_P(Rows, ShedFoodTest,
                         ::testing::Values(ShedCase{"first matching row", 2.5f, {1, 1}, 9},
                                           ShedCase{"below every row takes the last", 0.5f, {3, 3}, 3},
                                           ShedCase{"rounds to zero", 1.0f, {0.2f, 0.4f}, 0},
                                           ShedCase{"2.5 rounds to 2", 1.0f, {2.5f, 2.5f}, 2},
                                           ShedCase{"3.5 rounds to 4", 1.0f, {3.5f, 3.5f}, 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest wants only letters, digits and underscores in these
                             // names, so "2.5 rounds to 2" becomes "2_5_rounds_to_2". The cast is
                             // needed because isalnum is undefined for negative char values.
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(SnakeControllerTest, ShedPiecesShareTheEatenScoreAndBonusByTheLongestBody) {
    SnakeController* bot = Spawn(PlayerType::Bot, {}, 0.0f, 50);
    bot->settings.eatenFoodParams = {{0.0f, {2, 2}, 1.0f}};
    FeedTo(bot, 30.0f);
    bot->GetFoodProcessor()->AddAdditionalNutritionScore(10.0f);
    const int m = bot->BodyController()->MaxPartsCount();
    ASSERT_GE(m, 2);
    const std::size_t before = Food()->GetAllFood()->size();
    bot->BodyController()->OnBodyPartEaten.Invoke(bot->BodyParts().back());
    const auto& food = *Food()->GetAllFood();
    ASSERT_EQ(food.size(), before + 2);
    // Eaten 30 and bonus 10 make 40, shared over the longest body and then over the two pieces.
    // With a longest body of 4, for instance, each piece would be worth 5. The initial 50 stays
    // out of it.
    EXPECT_FLOAT_EQ(food.back()->Score(), 40.0f / static_cast<float>(m) / 2.0f); // no initial score
}

TEST_F(SnakeControllerTest, AProjectileHitSpillsPiecesTheSnakeItselfCannotEat) {
    SnakeController* bot = Spawn(PlayerType::Bot);
    bot->settings.hitBodyPiecesCountRange = {3, 3};
    const std::size_t before = Food()->GetAllFood()->size();
    bot->Head()->TakeDamage();
    const auto& food = *Food()->GetAllFood();
    ASSERT_EQ(food.size(), before + 3);
    EXPECT_TRUE(food.back()->Ignores(bot));
    // The refused attempt must not use the piece up, because an eater other than this snake still
    // has to succeed on the next line.
    EXPECT_FALSE(food.back()->BeginEating(bot));
    EXPECT_TRUE(food.back()->BeginEating(nullptr));
}

TEST_F(SnakeControllerTest, KillsCountOnlyForThePlayer) {
    auto* kills = engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/Variables/KillCount");
    // The count lives in a loaded asset, so the test compares with the value found instead of
    // assuming zero.
    const int start = kills->Value();
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    SnakeController* bot = Spawn(PlayerType::Bot, {10, 0, 0});
    bot->AddKillCount();
    EXPECT_EQ(kills->Value(), start);
    player->AddKillCount();
    EXPECT_EQ(kills->Value(), start + 1);
    EXPECT_EQ(player->KillCount(), start + 1);
}

TEST_F(SnakeControllerTest, ASpawnWithoutSkinWearsABotSkinAndAGivenSkinIsKept) {
    auto* player = engine::AssetRegistry::Load<game::SnakeSkinConfig>("Gameplay/Snake/Skins/Player");
    SnakeController* bot = Spawn(PlayerType::Bot);
    // Spawn passes no skin, so the bot gets the only fallback skin the fixture configures.
    EXPECT_EQ(bot->SkinConfig(), moss);
    SnakeController* local = spawner->SpawnSnake(PlayerType::LocalPlayer, {}, "P", player, 180.0f, game::BotType::Unknown, 1);
    EXPECT_EQ(local->SkinConfig(), player);
    // A shop skin of another kind (a food skin) gives no snake skin.
    auto* food = engine::AssetRegistry::Load<game::Skin>("Shop/Skins/FoodApple");
    SnakeController* other = spawner->SpawnSnake(PlayerType::Bot, {}, "B", food, 0.0f, game::BotType::Light, 1);
    // The fallback is for a missing skin only: one of the wrong kind leaves the snake without any,
    // not with moss.
    EXPECT_EQ(other->SkinConfig(), nullptr);
}

} // namespace
