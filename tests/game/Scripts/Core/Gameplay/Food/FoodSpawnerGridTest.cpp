#include "FoodFixture.h"

#include "game/Scripts/Core/Shop/CategoryInstance.h"

#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

#include "support/AllocationCounter.h"

#include <cctype>
#include <cmath>
#include <string>

using foodtest::FoodFixture;
using game::FoodPiece;

namespace {

std::string TestName(const char* name) {
    std::string text = name;
    for (char& ch : text) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return text;
}

bool InsideCell(const game::ChunkData<FoodPiece>& cell, const engine::Vector3& p) {
    return std::fabs(p.x - cell.Center.x) <= cell.Size.x / 2.0f + 1e-4f && std::fabs(p.z - cell.Center.z) <= cell.Size.z / 2.0f + 1e-4f;
}

// ---- Prespawn: the pool, the count per cell and where the pieces lie ----

struct PrespawnCase {
    const char* name;
    engine::Vector2 arena;
    engine::Vector2 cell;
    engine::Vector2 amount;
    std::size_t cells;
    int least;
    int most;
    std::size_t poolPerCell; // the larger of the amount and the cap
};

class FoodPrespawnTest : public FoodFixture, public ::testing::WithParamInterface<PrespawnCase> {};

// Every cell gets a count drawn from the amount (the upper end plus one only when the draw hits
// it exactly), each piece at a point of its own cell inside the arena; the pool covers the
// largest per-cell load plus the reserve.
TEST_P(FoodPrespawnTest, EveryCellStartsWithItsShareOfPiecesInsideIt) {
    const PrespawnCase& c = GetParam();
    arenaSize = c.arena;
    spawner->singleChunkSize = c.cell;
    spawner->initialFoodAmount = c.amount;
    cap->outRange = {3.0f, 3.0f};
    Build();
    spawner->PrespawnFood();

    ASSERT_EQ(Grid().Chunks().size(), c.cells) << c.name;
    std::size_t total = 0;
    for (const auto& cell : Grid().Chunks()) {
        EXPECT_GE(static_cast<int>(cell.Items.size()), c.least) << c.name;
        EXPECT_LE(static_cast<int>(cell.Items.size()), c.most) << c.name;
        for (FoodPiece* piece : cell.Items) {
            const engine::Vector3 p = piece->transform()->position();
            EXPECT_TRUE(InsideCell(cell, p)) << c.name;
            EXPECT_LE(std::fabs(p.x), c.arena.x / 2.0f) << c.name;
            EXPECT_LE(std::fabs(p.z), c.arena.y / 2.0f) << c.name;
            EXPECT_TRUE(piece->IsPassivePiece()) << c.name;
            EXPECT_TRUE(piece->gameObject()->activeSelf()) << c.name;
        }
        total += cell.Items.size();
    }
    EXPECT_EQ(spawner->GetAllFood()->size(), total) << c.name;
    EXPECT_EQ(spawner->PoolSize(), c.cells * c.poolPerCell + 20) << c.name;
    EXPECT_EQ(spawner->FreeCount(), spawner->PoolSize() - total) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Arenas, FoodPrespawnTest,
                         ::testing::Values(PrespawnCase{"two to four", {40, 20}, {10, 10}, {2, 4}, 8, 2, 5, 4},
                                           PrespawnCase{"exactly three", {40, 20}, {10, 10}, {3, 3}, 8, 3, 4, 3},
                                           PrespawnCase{"cap above the amount", {40, 20}, {10, 10}, {1, 1}, 8, 1, 2, 3},
                                           PrespawnCase{"cut last column", {35, 20}, {10, 10}, {2, 2}, 8, 2, 3, 3},
                                           PrespawnCase{"one cell", {10, 10}, {10, 10}, {0, 0}, 1, 0, 1, 3}),
                         [](const auto& info) { return TestName(info.param.name); });

class FoodSpawnerGridTest : public FoodFixture {};

// The grid is laid over the arena's size as the location controller reports it.
TEST_F(FoodSpawnerGridTest, TheGridCoversTheLocationControllersSize) {
    arenaSize = {200.0f, 100.0f};
    spawner->singleChunkSize = {20.0f, 20.0f};
    Build();
    EXPECT_EQ(spawner->LocationSize(), (engine::Vector2{200.0f, 100.0f}));
    ASSERT_EQ(Grid().Chunks().size(), 50u);
    EXPECT_EQ(Grid().Chunks()[5].Center, (engine::Vector3{-70.0f, 0.0f, -40.0f}));
}

// ---- Which skin and which scale a piece gets ----

struct SkinCase {
    const char* name;
    const char* selected; // the food category's skin, or null
    const char* given;    // the config passed to SpawnFood, or null
    const char* expected;
    bool randomScale;
};

class FoodSkinTest : public FoodFixture, public ::testing::WithParamInterface<SkinCase> {};

// The given config wins, then the shop's food skin, then the default; only pieces of the
// default skin take a random scale from the default range.
TEST_P(FoodSkinTest, ThePieceTakesTheChosenSkinAndTheDefaultSkinsScale) {
    const SkinCase& c = GetParam();
    spawner->defaultFoodScaleRange = {0.25f, 0.5f};
    auto category = std::make_unique<game::CategoryInstance>();
    if (c.selected) category->SetValue(engine::AssetRegistry::Load<game::FoodPieceConfig>(c.selected));
    spawner->foodCategory = category.get();
    Build();
    game::FoodPieceConfig* given = c.given ? engine::AssetRegistry::Load<game::FoodPieceConfig>(c.given) : nullptr;
    FoodPiece* piece = spawner->SpawnFood({1, 0, 1}, false, true, given, 2.0f, 1.0f, {});
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->Config(), engine::AssetRegistry::Load<game::FoodPieceConfig>(c.expected)) << c.name;
    if (c.randomScale) {
        EXPECT_GE(piece->BaseScale(), 0.25f) << c.name;
        EXPECT_LE(piece->BaseScale(), 0.5f) << c.name;
    } else {
        EXPECT_FLOAT_EQ(piece->BaseScale(), 1.0f) << c.name;
    }
    EXPECT_FLOAT_EQ(piece->transform()->localScale().x, piece->BaseScale()) << c.name;
    EXPECT_FLOAT_EQ(piece->Score(), 2.0f) << c.name;
    spawner->foodCategory = nullptr;
}

INSTANTIATE_TEST_SUITE_P(
    Skins, FoodSkinTest,
    ::testing::Values(SkinCase{"nothing chosen", nullptr, nullptr, "Gameplay/Food/FoodDefault", true},
                      SkinCase{"shop skin", "Gameplay/Food/FoodMint", nullptr, "Gameplay/Food/FoodMint", false},
                      SkinCase{"shop chose the default", "Gameplay/Food/FoodDefault", nullptr, "Gameplay/Food/FoodDefault", true},
                      SkinCase{"given beats the shop", "Gameplay/Food/FoodMint", "Gameplay/Food/FoodRose", "Gameplay/Food/FoodRose", false}),
    [](const auto& info) { return TestName(info.param.name); });

// ---- Passive spawning ----

struct PassiveCase {
    const char* name;
    float seconds;   // of round time stepped after level start
    float share;     // of the cells considered
    float cap;       // pieces per cell
    int perCycle;
    bool roundOn;
    int expected;    // pieces passive spawning added
};

class FoodPassiveTest : public FoodFixture, public ::testing::WithParamInterface<PassiveCase> {};

// Every interval (strictly more than 0.5 s of game time) the emptiest cells get their pieces,
// skipping cells at the cap and ending early once every candidate is full; nothing while the
// round is off.
TEST_P(FoodPassiveTest, TheEmptiestCellsAreToppedUpOnTheInterval) {
    const PassiveCase& c = GetParam();
    spawner->passiveSpawningEmptiestChunkPercent = c.share;
    spawner->passiveSpawningPiecesPerCycle = c.perCycle;
    cap->outRange = {c.cap, c.cap};
    Build();
    spawner->PrespawnFood();
    roundUpdater->SetState(c.roundOn);
    Advance(c.seconds);
    EXPECT_EQ(static_cast<int>(spawner->GetAllFood()->size()), c.expected) << c.name;
    std::size_t filed = 0;
    for (const auto& cell : Grid().Chunks()) {
        EXPECT_LE(static_cast<float>(cell.Items.size()), std::max(c.cap, 0.0f)) << c.name;
        filed += cell.Items.size();
    }
    EXPECT_EQ(filed, spawner->GetAllFood()->size()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rates, FoodPassiveTest,
                         ::testing::Values(PassiveCase{"before the first interval", 0.45f, 1.0f, 100, 10, true, 0},
                                           PassiveCase{"one interval", 0.6f, 1.0f, 100, 10, true, 10},
                                           PassiveCase{"three intervals", 1.6f, 1.0f, 100, 10, true, 30},
                                           PassiveCase{"cells fill to the cap", 1.1f, 1.0f, 2, 10, true, 16},
                                           PassiveCase{"all full ends early", 2.1f, 1.0f, 2, 10, true, 16},
                                           PassiveCase{"two emptiest cells only", 0.6f, 0.25f, 100, 10, true, 10},
                                           PassiveCase{"emptiest share at the cap", 0.6f, 0.25f, 3, 10, true, 6},
                                           PassiveCase{"round off", 1.6f, 1.0f, 100, 10, false, 0}),
                         [](const auto& info) { return TestName(info.param.name); });

// The considered share is the emptiest cells: with one cell already full, the others get the food.
TEST_F(FoodSpawnerGridTest, PassiveSpawningSkipsTheFullerCells) {
    spawner->passiveSpawningEmptiestChunkPercent = 0.25f; // 2 of 8 cells
    Build();
    spawner->PrespawnFood();
    for (int i = 0; i < 5; ++i) spawner->SpawnFood(Grid().Chunks()[0].Center, false, true, nullptr, 1.0f, 1.0f, {});
    Advance(0.6f);
    EXPECT_EQ(Grid().Chunks()[0].Items.size(), 5u);
    EXPECT_EQ(Grid().Chunks()[1].Items.size() + Grid().Chunks()[2].Items.size(), 10u);
}

struct CapCase {
    const char* name;
    int length;
    float left;
    float expected;
};

class FoodCapTest : public FoodFixture, public ::testing::WithParamInterface<CapCase> {};

// The cap rises with the round timer's progress through the curve.
TEST_P(FoodCapTest, TheCapFollowsTheRoundTimer) {
    const CapCase& c = GetParam();
    cap->outRange = {2.0f, 6.0f};
    timer->SetInitialValue(c.length);
    timer->SetValue(c.left);
    EXPECT_NEAR(spawner->CurrentCap(), c.expected, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Progress, FoodCapTest,
                         ::testing::Values(CapCase{"start", 100, 100.0f, 2.0f}, CapCase{"half way", 100, 50.0f, 4.0f},
                                           CapCase{"time out", 100, 0.0f, 6.0f}, CapCase{"no round length", 0, 0.0f, 2.0f}),
                         [](const auto& info) { return TestName(info.param.name); });

// ---- Respawn after eaten ----

struct RespawnCase {
    const char* name;
    bool filed;
    bool passive;
    bool enabled;
    bool roundOn;
    bool expectRespawn;
};

class FoodRespawnTest : public FoodFixture, public ::testing::WithParamInterface<RespawnCase> {};

// An eaten piece goes back to the pool; one that was filed in a cell is replaced, 1 to 2 seconds
// later, by a normal piece in that same cell, even while the round is off (the wait runs on the
// routine runner); unfiled pieces are not replaced.
TEST_P(FoodRespawnTest, AnEatenFiledPieceIsReplacedInItsCell) {
    const RespawnCase& c = GetParam();
    spawner->enablePassiveSpawning = false;
    spawner->enableRespawnAfterEaten = c.enabled;
    Build();
    spawner->PrespawnFood();
    roundUpdater->SetState(c.roundOn);
    const engine::Vector3 where{12.0f, 0.0f, 4.0f};
    auto* cell = Grid().GetChunkByPosition(where);
    FoodPiece* piece = spawner->SpawnFood(where, c.passive, c.filed, nullptr, 3.0f, 1.0f, {});
    ASSERT_NE(piece, nullptr);
    const std::size_t free = spawner->FreeCount();
    EXPECT_EQ(cell->Items.size(), c.filed ? 1u : 0u) << c.name;

    Eat(piece);
    EXPECT_FALSE(piece->gameObject()->activeSelf()) << c.name;
    EXPECT_EQ(spawner->FreeCount(), free + 1) << c.name;
    EXPECT_TRUE(cell->Items.empty()) << c.name;
    Advance(0.9f);
    EXPECT_TRUE(cell->Items.empty()) << c.name;
    Advance(1.2f);
    ASSERT_EQ(cell->Items.size(), c.expectRespawn ? 1u : 0u) << c.name;
    EXPECT_EQ(spawner->PendingRespawns(), 0u) << c.name;
    if (c.expectRespawn) {
        EXPECT_TRUE(cell->Items[0]->IsPassivePiece()) << c.name;
        EXPECT_FLOAT_EQ(cell->Items[0]->Score(), 1.0f) << c.name;
        EXPECT_TRUE(InsideCell(*cell, cell->Items[0]->transform()->position())) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, FoodRespawnTest,
                         ::testing::Values(RespawnCase{"arena piece", true, true, true, true, true},
                                           RespawnCase{"shed piece", true, false, true, true, true},
                                           RespawnCase{"round off", true, true, true, false, true},
                                           RespawnCase{"unfiled piece", false, false, true, true, false},
                                           RespawnCase{"respawn disabled", true, true, false, true, false}),
                         [](const auto& info) { return TestName(info.param.name); });

// Eating the same piece twice, or a piece after it went back, changes nothing more.
TEST_F(FoodSpawnerGridTest, APieceIsTakenBackOnce) {
    Build();
    spawner->PrespawnFood();
    FoodPiece* piece = spawner->SpawnFood({1, 0, 1}, false, true, nullptr, 1.0f, 1.0f, {});
    ASSERT_NE(piece, nullptr);
    Eat(piece);
    const std::size_t free = spawner->FreeCount();
    piece->OnEaten.Invoke(piece);
    EXPECT_EQ(spawner->FreeCount(), free);
    EXPECT_EQ(spawner->PendingRespawns(), 1u);
}

// ---- Disposal and a new scene ----

TEST_F(FoodSpawnerGridTest, DisposeDestroysThePiecesAndANewSceneStartsAfresh) {
    Build();
    spawner->initialFoodAmount = {1.0f, 1.0f};
    spawner->PrespawnFood();
    ASSERT_EQ(spawner->GetAllFood()->size(), 8u);
    engine::Ref<FoodPiece> first(spawner->GetAllFood()->front());
    spawner->Dispose();
    Step();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(spawner->PoolSize(), 0u);
    EXPECT_EQ(spawner->GetAllFood(), nullptr);
    Build();
    spawner->PrespawnFood();
    EXPECT_EQ(spawner->GetAllFood()->size(), 8u);
}

// ---- Steady state allocates nothing ----

// Snakes eat arena food every frame while passive spawning and respawns run: once the level has
// started, the pool, the cell lists and the respawn list serve every frame without allocating.
TEST_F(FoodSpawnerGridTest, EatingRespawningAndPassiveSpawningAllocateNothingPerFrame) {
    spawner->initialFoodAmount = {3.0f, 3.0f};
    spawner->reservePieceCount = 200;
    spawner->passiveSpawnInterval = 0.1f;
    spawner->passiveSpawningPiecesPerCycle = 2;
    cap->outRange = {4.0f, 4.0f};
    Build();
    spawner->PrespawnFood();
    // A bite every third frame, somewhere in the arena.
    auto eatOne = [this] {
        const auto& food = *spawner->GetAllFood();
        const auto frame = static_cast<std::size_t>(engine::Time::frameCount());
        if (frame % 3 == 0 && !food.empty()) Eat(food[frame / 3 % food.size()]);
    };
    for (int frame = 0; frame < 300; ++frame) {
        eatOne();
        Step();
    }
    std::size_t allocations = 0;
    {
        testsupport::AllocationCounter counter;
        for (int frame = 0; frame < 200; ++frame) {
            eatOne();
            Step();
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(spawner->GetAllFood()->size(), 0u);
}

// ---- The piece itself ----

struct GradientCase {
    const char* name;
    const char* config;
};

class FoodGradientTest : public FoodFixture, public ::testing::WithParamInterface<GradientCase> {};

// The eating effect takes the piece's skin gradient (the default white without a skin).
TEST_P(FoodGradientTest, TheEatingEffectTakesTheSkinsGradient) {
    const GradientCase& c = GetParam();
    Build();
    game::FoodPieceConfig* config = c.config ? engine::AssetRegistry::Load<game::FoodPieceConfig>(c.config) : nullptr;
    FoodPiece* piece = spawner->SpawnFood({0, 0, 0}, false, true, nullptr, 1.0f, 1.0f, {});
    ASSERT_NE(piece, nullptr);
    piece->Initialize(config, 1.0f, 1.0f, false, {});
    const game::BaseCollectable* collectable = piece;
    if (config) {
        EXPECT_EQ(collectable->EatingGradient(), config->gradient) << c.name;
        EXPECT_EQ(collectable->EatingGradient().Evaluate(0.0f), config->gradient.Evaluate(0.0f)) << c.name;
        EXPECT_NE(collectable->EatingGradient().Evaluate(0.0f), engine::Color::white()) << c.name;
    } else {
        EXPECT_EQ(collectable->EatingGradient().Evaluate(0.0f), engine::Color::white()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, FoodGradientTest,
                         ::testing::Values(GradientCase{"default", "Gameplay/Food/FoodDefault"}, GradientCase{"mint", "Gameplay/Food/FoodMint"},
                                           GradientCase{"rose", "Gameplay/Food/FoodRose"}, GradientCase{"no skin", nullptr}),
                         [](const auto& info) { return TestName(info.param.name); });

struct OutlineCase {
    const char* name;
    engine::Vector2 range;
    float cameraHeight;
    float expected;
};

class FoodOutlineTest : public FoodFixture, public ::testing::WithParamInterface<OutlineCase> {};

// The outline grows with the camera's height above the piece, clamped to the range's ends.
TEST_P(FoodOutlineTest, TheOutlineScalesWithTheCameraHeight) {
    const OutlineCase& c = GetParam();
    Build();
    FoodPiece* piece = spawner->SpawnFood({0, 0, 0}, false, true, nullptr, 1.0f, 1.0f, {});
    ASSERT_NE(piece, nullptr);
    ASSERT_FALSE(piece->outlineScalingObjects.empty());
    piece->cameraDistanceRange = c.range;
    piece->outlineScaleRange = {1.0f, 2.0f};
    piece->UpdateOutlineScale(c.cameraHeight);
    EXPECT_NEAR(piece->outlineScalingObjects[0]->localScale().x, c.expected, 1e-4f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Heights, FoodOutlineTest,
                         ::testing::Values(OutlineCase{"near end", {10, 30}, 10.0f, 1.0f}, OutlineCase{"middle", {10, 30}, 20.0f, 1.5f},
                                           OutlineCase{"beyond", {10, 30}, 80.0f, 2.0f}, OutlineCase{"below", {10, 30}, 2.0f, 1.0f},
                                           OutlineCase{"empty range", {20, 20}, 50.0f, 1.0f}),
                         [](const auto& info) { return TestName(info.param.name); });

} // namespace
