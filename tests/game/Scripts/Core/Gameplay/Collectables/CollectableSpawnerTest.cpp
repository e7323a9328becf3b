/*
 * Drives the pickup spawner, its scale controller and the currency processor frame by frame
 * without loading a game scene. A shared fixture registers a template prefab and binds a running
 * updater. Each spawner test edits the shared config first, then takes a spawner from MakeSpawner
 * and calls Initialize on it, so the grid size, share and cap are settled before the first pickups
 * appear. The parameterised suites keep their expected numbers in small case structs, and the two
 * plain tests cover cleanup and a pickup initialised without a spawner.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Chunks/ChunkComponentInstaller.h"
#include "game/Components/Updater/SceneUpdater.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableCurrency.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableScaleController.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawnConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectableSpawner.h"
#include "game/Scripts/Core/Gameplay/Collectables/CollectablesInstaller.h"
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Prefab.h"

#include <cctype>
#include <memory>
#include <set>
#include <string>

namespace {

// The key under which SetUp registers the template and which the config's templatePrefab repeats;
// the two must match for the spawner to find its prefab.
constexpr const char* PICKUP = "Test/Pickup";

// Googletest accepts only letters, digits and underscores in a parameter name, so every other
// character becomes an underscore: "limited to 50" turns into "limited_to_50". Two cases of one
// suite must still differ after this replacement.
std::string TestName(const char* name) {
    std::string text = name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& ch : text) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return text;
}

// The scale controller with the player's scale set by the test.
class FixedScaleController : public game::CollectableScaleController {
public:
    using CollectableScaleController::CollectableScaleController;
    // Public and mutable so that a test can change the player's size between two checks of the
    // same controller.
    float playerScale = 1.0f;

protected:
    // Stands in for the lookup of a real player. Returning true reports that a scale was read, so
    // the controller can work here with no snake in the world.
    bool ReadPlayerScale(float& scale) const override {
        scale = playerScale;
        return true;
    }
};

// A game scene's pickups on a 40 x 20 arena: the round updater, the grids and a spawner made by
// the container, with a plain currency pickup as template.
class CollectableFixture : public testsupport::EngineFixture {
protected:
    // The order is prefab first, then the updater and its binding, then the installers' remaining
    // bindings, and last the config defaults that single tests overwrite.
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        engine::Random::InitState(5);
        engine::Prefab::Register(PICKUP, [](engine::Transform* parent) {
            engine::GameObject* root = engine::GameObject::Create("Pickup", parent);
            root->AddComponent<engine::SphereCollider>();
            root->AddComponent<game::CollectableCurrency>();
            return root;
        });
        roundUpdater = engine::GameObject::Create("Round")->AddComponent<game::SceneUpdater>();
        // The updater is switched on by hand because no round is started here that would do it.
        roundUpdater->SetState(true);
        container.Install<game::ChunkComponentInstaller>();
        // Bound under the OnlyRound id, so whatever asks the container for that updater gets the
        // one on the "Round" object, which the test's frames drive.
        container.Bind<game::IUpdater>().WithId(game::UpdaterType::OnlyRound).FromInstance(roundUpdater);
        container.Install<game::CollectablesInstaller>();
        config.templatePrefab = PICKUP;
        // 4 x 2 gives 8 cells, each 10 x 10 on the 40 x 20 arena. With a share of 0.5, as several
        // tests use, 4 pickups start in play and 4 cells stay empty.
        config.chunksDimensions = {4.0f, 2.0f};
        config.currencyPerCollect = 5;
    }

    // Mirrors SetUp in reverse: the world's objects go while the container still exists, and the
    // base fixture is torn down last.
    void TearDown() override {
        engine::World::Reset();
        container.Dispose();
        EngineFixture::TearDown();
    }

    // Returns a spawner that is constructed but still empty; the caller finishes its config and
    // then calls Initialize. The arena size is filled in before Construct runs, as there is no
    // location here to supply it.
    game::CollectableSpawner* MakeSpawner() {
        auto* spawner = container.Resolve<game::CollectableSpawner>();
        spawner->fallbackLocationSize = {40.0f, 20.0f};
        container.Call(spawner, &game::CollectableSpawner::Construct);
        return spawner;
    }

    // Plays a whole meal at once, with no eater. A failed ASSERT leaves only this helper, so the
    // calling test would carry on with its own checks.
    static void Collect(game::BaseCollectable* collectable) {
        ASSERT_TRUE(collectable->BeginEating(nullptr));
        collectable->EndEating();
    }

    engine::DiContainer container;
    game::SceneUpdater* roundUpdater = nullptr;
    // A member of the fixture, so it outlives the spawners and pickups that are handed its
    // address.
    game::CurrencySpawnConfig config;
};

// One row of the prespawn table: the grid, the share of its cells to fill and the optional cap,
// then the pickups expected in play and the expected pool size. The max value has no effect on
// rows where limited is false.
struct PrespawnCase {
    const char* name;
    engine::Vector2 dimensions;
    float share;
    bool limited;
    int max;
    std::size_t expected;
    std::size_t pool;
};

class CollectablePrespawnTest : public CollectableFixture, public ::testing::WithParamInterface<PrespawnCase> {};

// A share of the cells (rounded half to even, capped when limited) get one pickup each, no
// cell two; the pool holds twice the share, rounded up.
TEST_P(CollectablePrespawnTest, AShareOfTheCellsGetOnePickupEach) {
    const PrespawnCase& c = GetParam();
    config.chunksDimensions = c.dimensions;
    config.initialChunksOccupyingPercentage = c.share;
    config.limitAmountPerRound = c.limited;
    config.maxAmountPerRound = c.max;
    game::CollectableSpawner* spawner = MakeSpawner();
    spawner->Initialize(&config);
    // Right after Initialize nothing has been collected, so the spawned list, the list of all
    // collectables and the running count must agree.
    EXPECT_EQ(spawner->GetSpawnedCollectables().size(), c.expected) << c.name;
    EXPECT_EQ(spawner->GetAllCollectables().size(), c.expected) << c.name;
    EXPECT_EQ(spawner->PoolSize(), c.pool) << c.name;
    EXPECT_EQ(spawner->SpawnedCount(), static_cast<int>(c.expected)) << c.name;
    // Together with the total above, at most one item per cell proves that the pickups sit in as
    // many different cells.
    for (const auto& cell : spawner->Grid()->Chunks()) EXPECT_LE(cell.Items.size(), 1u) << c.name;
}

// The default grid has 400 cells, so 0.2 gives 80 pickups and a pool of 160. The cap of 50 cuts
// the pickups but leaves the pool at 160. With 5 cells and 0.5 the share is 2.5: it rounds to the
// even 2 for the pickups, while the pool rounds it up to 3 first and then doubles it to 6.
INSTANTIATE_TEST_SUITE_P(Configs, CollectablePrespawnTest,
                         ::testing::Values(PrespawnCase{"default grid", {20, 20}, 0.2f, false, 100, 80, 160},
                                           PrespawnCase{"limited to 50", {20, 20}, 0.2f, true, 50, 50, 160},
                                           PrespawnCase{"every cell", {4, 2}, 1.0f, false, 100, 8, 16},
                                           PrespawnCase{"half to even down", {5, 1}, 0.5f, false, 100, 2, 6},
                                           PrespawnCase{"none", {4, 2}, 0.0f, false, 100, 0, 0}),
                         [](const auto& info) { return TestName(info.param.name); });

// One row of the respawn table. All rows use the fixture's 8 cells, so a share of 0.5 starts with
// 4 pickups and 1.0 with 8.
struct RespawnCase {
    const char* name;
    float share;
    bool limited;
    int max;
    bool expectRespawn;
};

class CollectableRespawnTest : public CollectableFixture, public ::testing::WithParamInterface<RespawnCase> {};

// A collected pickup goes back to the pool and another appears in an empty cell, unless the
// level's cap is reached.
TEST_P(CollectableRespawnTest, ACollectedPickupIsReplacedInAnEmptyCell) {
    const RespawnCase& c = GetParam();
    config.initialChunksOccupyingPercentage = c.share;
    config.limitAmountPerRound = c.limited;
    config.maxAmountPerRound = c.max;
    game::CollectableSpawner* spawner = MakeSpawner();
    spawner->Initialize(&config);
    const std::size_t before = spawner->GetSpawnedCollectables().size();
    // Guards the front() call below, which is undefined on an empty list.
    ASSERT_GT(before, 0u);
    game::BaseCollectable* first = spawner->GetSpawnedCollectables().front();
    // The cell is looked up before the pickup is collected, while its position still tells where
    // it was spawned.
    game::ChunkData<game::BaseCollectable>* cell = spawner->Grid()->GetChunkByPosition(first->transform()->position());
    Collect(first);
    // Holds even when a replacement appears, so the replacement has to be another instance from
    // the pool and not the one just eaten.
    EXPECT_FALSE(first->gameObject()->activeSelf()) << c.name;
    EXPECT_EQ(spawner->GetSpawnedCollectables().size(), c.expectRespawn ? before : before - 1) << c.name;
    EXPECT_EQ(spawner->GetAllCollectables().size(), c.expectRespawn ? before : before - 1) << c.name;
    for (const auto& chunk : spawner->Grid()->Chunks()) EXPECT_LE(chunk.Items.size(), 1u) << c.name;
    // Only a full grid makes the outcome certain. With half the cells free, the replacement may
    // land in another empty cell and this one may stay empty.
    if (c.expectRespawn && c.share >= 1.0f) {
        EXPECT_EQ(cell->Items.size(), 1u) << c.name; // the only empty cell
    }
}

// The cap counts pickups spawned over the round, not those in play. With 4 at the start and a cap
// of 4, eating one leaves 3 and brings no replacement; a cap of 5 still allows one more.
INSTANTIATE_TEST_SUITE_P(Caps, CollectableRespawnTest,
                         ::testing::Values(RespawnCase{"unlimited", 0.5f, false, 100, true},
                                           RespawnCase{"every cell full", 1.0f, false, 100, true},
                                           RespawnCase{"cap reached at start", 0.5f, true, 4, false},
                                           RespawnCase{"room under the cap", 0.5f, true, 5, true}),
                         [](const auto& info) { return TestName(info.param.name); });

// Cleanup destroys every pickup and resets the count.
TEST_F(CollectableFixture, CleanupDestroysThePickups) {
    config.initialChunksOccupyingPercentage = 0.5f;
    game::CollectableSpawner* spawner = MakeSpawner();
    spawner->Initialize(&config);
    // A Ref can be asked whether its object still exists, which a raw pointer could not answer
    // once the pickup is destroyed.
    engine::Ref<game::BaseCollectable> first(spawner->GetSpawnedCollectables().front());
    spawner->Cleanup();
    // One frame passes before the pickup's end is checked.
    Step();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(spawner->SpawnedCount(), 0);
    EXPECT_TRUE(spawner->GetSpawnedCollectables().empty());
    EXPECT_TRUE(spawner->GetAllCollectables().empty());
}

// One row of the scale table. The player's scale is set twice, before the first and before the
// second check, so a row can let the player grow or shrink in between.
struct ScaleCase {
    const char* name;
    float firstScale;  // the player's scale for the first check
    float secondScale; // and for the second
    float expectedMid; // pickups' scale half way through the first tween
    float expected;    // after the second check's tween
};

class CollectableScaleTest : public CollectableFixture, public ::testing::WithParamInterface<ScaleCase> {};

// Every 3 s the pickups tween to the player's scale x 0.75 over 1.5 s when that is above 1; they
// are never brought back down to 1.
TEST_P(CollectableScaleTest, PickupsGrowWithThePlayerAndNeverShrinkBack) {
    const ScaleCase& c = GetParam();
    config.initialChunksOccupyingPercentage = 0.5f;
    game::CollectableScaleControllerConfig tuning;
    FixedScaleController controller(&tuning);
    // Construct belongs to the base class, so the cast makes the object and the member pointer
    // name the same type.
    container.Call(static_cast<game::CollectableScaleController*>(&controller), &game::CollectableScaleController::Construct);
    game::CollectableSpawner* spawner = MakeSpawner();
    spawner->Initialize(&config);
    controller.Initialize(spawner);
    game::BaseCollectable* pickup = spawner->GetSpawnedCollectables().front();
    controller.playerScale = c.firstScale;
    // The condition is expected to stay false, so this runs through the whole 2.9 s and would stop
    // early only if a tween began too soon.
    StepUntil([&] { return pickup->ScaleTween() != nullptr; }, static_cast<int>(2.9f / FRAME));
    EXPECT_EQ(pickup->ScaleTween(), nullptr) << c.name << ": no check before 3 s";
    Step(static_cast<int>(0.2f / FRAME));  // the first check
    // The clock now stands at about 3.85 s, so the tween that began at 3 s is slightly past its
    // middle; the tolerance of 0.08 below leaves room for that.
    Step(static_cast<int>(0.75f / FRAME)); // half the tween
    EXPECT_NEAR(pickup->scaleTransform->localScale().x, c.expectedMid, 0.08f) << c.name;
    controller.playerScale = c.secondScale;
    // Ends at about 8.45 s: the second check falls at 6 s and its tween ends at 7.5 s, still
    // before a third check at 9 s.
    Step(static_cast<int>(4.6f / FRAME)); // the second check and its whole tween
    EXPECT_NEAR(pickup->scaleTransform->localScale().x, c.expected, 1e-3f) << c.name;
    // The controller is a local of this test, while the updater and the spawner live on until
    // TearDown, so it is shut down before it goes out of scope.
    controller.Dispose();
}

// A scale of 1.2 gives 0.9, which is not above 1, so nothing moves. A scale of 2 gives 1.5, with
// 1.25 half way, and a later 4 gives 3. When the player drops from 2 to 1.2 the pickups stay at
// 1.5.
INSTANTIATE_TEST_SUITE_P(Players, CollectableScaleTest,
                         ::testing::Values(ScaleCase{"small player", 1.2f, 1.2f, 1.0f, 1.0f},
                                           ScaleCase{"big player", 2.0f, 2.0f, 1.25f, 1.5f},
                                           ScaleCase{"player shrinks below the threshold", 2.0f, 1.2f, 1.25f, 1.5f},
                                           ScaleCase{"player grows further", 2.0f, 4.0f, 1.25f, 3.0f}),
                         [](const auto& info) { return TestName(info.param.name); });

// One row of the currency table; expected is the tally after the same pickup has been processed
// twice.
struct CurrencyCase {
    const char* name;
    bool processorActive;
    int perCollect;
    int expected;
};

class CurrencyPickupTest : public CollectableFixture, public ::testing::WithParamInterface<CurrencyCase> {};

// A currency pickup carries its config's currency and amount to the player's processor, which
// tallies it while active.
TEST_P(CurrencyPickupTest, ThePickupReportsItsCurrencyAndAmount) {
    const CurrencyCase& c = GetParam();
    // An empty currency is enough, since it serves as an identity: the pickup and the tally are
    // both checked against its address.
    auto coins = std::make_unique<game::Currency>();
    config.currency = coins.get();
    config.currencyPerCollect = c.perCollect;
    config.initialChunksOccupyingPercentage = 0.5f;
    game::CollectableSpawner* spawner = MakeSpawner();
    spawner->Initialize(&config);
    auto* pickup = dynamic_cast<game::CollectableCurrency*>(spawner->GetSpawnedCollectables().front());
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->GetCurrency(), coins.get()) << c.name;
    EXPECT_EQ(pickup->Amount(), c.perCollect) << c.name;
    auto* processor = engine::GameObject::Create("Snake")->AddComponent<game::CurrenciesProcessor>();
    processor->SetState(c.processorActive);
    processor->Process(pickup);
    // The second call shows that amounts add up and that the processor does not skip a pickup it
    // has already seen: 5 becomes 10, and 7 becomes 14.
    processor->Process(pickup);
    EXPECT_EQ(processor->GetCollectedAmount(coins.get()), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyPickupTest,
                         ::testing::Values(CurrencyCase{"five per collect", true, 5, 10}, CurrencyCase{"seven per collect", true, 7, 14},
                                           CurrencyCase{"processor off", false, 5, 0}),
                         [](const auto& info) { return TestName(info.param.name); });

// A pickup's initialisation raises OnInitialized and keeps the config; the scale transform
// defaults to its own.
TEST_F(CollectableFixture, InitializeKeepsTheConfigAndRaisesTheEvent) {
    auto* pickup = engine::GameObject::Create("Pickup")->AddComponent<game::CollectableCurrency>();
    int raised = 0;
    // A call with the wrong pickup adds 100, so a final value of 1 proves both a single call and
    // the right argument.
    pickup->OnInitialized.Subscribe([&](game::BaseCollectable* c) { raised += c == pickup ? 1 : 100; });
    pickup->Initialize(&config);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(pickup->CollectableConfig(), &config);
    EXPECT_EQ(pickup->scaleTransform, pickup->transform());
}

} // namespace
