#include "SnakeFixture.h"

#include "engine/runtime/Engine.h"

#include "support/AllocationCounter.h"

using game::PlayerType;
using game::SnakeController;

namespace {

struct ReserveCase {
    const char* name;
    int extra;
    int snakes;
    int piecesPerSnake;
    int expected;
};

class FoodReserveTest : public snaketest::SnakeFixture, public ::testing::WithParamInterface<ReserveCase> {};

// The reserve is made in full at level start, from the extra pieces and the snakes it covers,
// beside the arena's own pieces (four cells of two here).
TEST_P(FoodReserveTest, TheReserveIsMadeInFullBeforePlay) {
    const ReserveCase& c = GetParam();
    foodConfig->singleChunkSize = {45.0f, 45.0f};
    foodConfig->initialFoodAmount = {2.0f, 2.0f};
    foodConfig->reservePieceCount = c.extra;
    foodConfig->reserveSnakeCount = c.snakes;
    foodConfig->reservePiecesPerSnake = c.piecesPerSnake;
    container.Call(foodConfig.get(), &game::FoodSpawner::Construct);
    game::FoodSpawner* food = foodConfig.get();
    food->PrespawnFood();
    EXPECT_EQ(food->FreeCount(), static_cast<std::size_t>(c.expected)) << c.name;
    EXPECT_EQ(food->PoolSize(), static_cast<std::size_t>(8 + c.expected)) << c.name;
    EXPECT_EQ(food->GetAllFood()->size(), 8u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, FoodReserveTest,
                         ::testing::Values(ReserveCase{"extra pieces only", 25, 0, 90, 25}, ReserveCase{"snakes only", 0, 4, 30, 120},
                                           ReserveCase{"both", 5, 3, 10, 35}, ReserveCase{"none", 0, 0, 0, 0}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

class FoodSpawnerTest : public snaketest::SnakeFixture {};

// A death sheds a piece or more for every part: with the reserve warm, the kill and the frame
// after it take every piece from the reserve and allocate nothing.
TEST_F(FoodSpawnerTest, AKillThatShedsFoodAllocatesNothingOnceTheReserveIsWarm) {
    foodConfig->reservePieceCount = 0;
    foodConfig->reserveSnakeCount = 2;
    foodConfig->reservePiecesPerSnake = 40;
    game::FoodSpawner* food = foodConfig.get();
    food->PrespawnFood();
    SnakeController* victim = Spawn(PlayerType::Bot, {0, 0, 0});
    SnakeController* other = Spawn(PlayerType::Bot, {60, 0, 60});
    victim->settings.eatenFoodParams = {{0.0f, {2, 2}, 0.6f}};
    victim->BodyController()->SpawnBodyParts(12);
    other->BodyController()->SpawnBodyParts(12);
    // The first life of a pooled part wires it once; a first bite warms the bookkeeping.
    for (int frame = 0; frame < 30; ++frame) engine::Engine::Step(0.02f);
    other->ForceDie();
    engine::Engine::Step(0.02f);
    const std::size_t made = food->PoolSize();
    const std::size_t freeBefore = food->FreeCount();
    const std::size_t parts = victim->BodyParts().size();
    ASSERT_GE(parts, 14u);

    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        victim->ForceDie();
        engine::Engine::Step(0.02f);
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_TRUE(victim->BodyParts().empty());
    EXPECT_EQ(food->PoolSize(), made);
    EXPECT_EQ(freeBefore - food->FreeCount(), 2 * (parts - 1)); // every part but the tail, two pieces each
}

// Past the reserve, requests are still served: food is never lost, it is only made during play.
TEST_F(FoodSpawnerTest, ARequestPastTheReserveStillGetsAPiece) {
    foodConfig->reservePieceCount = 1;
    game::FoodSpawner* food = foodConfig.get();
    food->PrespawnFood();
    game::FoodPiece* first = food->SpawnFood({1, 0, 1}, false, true, nullptr, 2.0f, 1.0f, {});
    game::FoodPiece* second = food->SpawnFood({2, 0, 2}, false, true, nullptr, 2.0f, 1.0f, {});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(food->PoolSize(), 2u);
    EXPECT_EQ(food->GetAllFood()->size(), 2u);
}

} // namespace
