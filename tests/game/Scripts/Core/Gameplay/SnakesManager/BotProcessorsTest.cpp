/*
 * Drives the two bot processors directly: the alpha one, which spreads big bots over a grid, and
 * the light one, which keeps small bots on a ring around the player. A test builds a configuration
 * through the fixture, passes it in with Inject and then Initialize, and triggers work by calling
 * InitialSpawn or TrySpawn or by ticking the manual updater. Step moves game time on but does not
 * tick that updater, so a timed check needs a Step followed by a Tick. The processors keep a raw
 * pointer to their configuration, so each test holds the owning pointer for as long as it uses the
 * processor.
 */
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManagerFixture.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <set>

using namespace snaketest;

namespace {

class AlphaSnakesProcessorTest : public ProcessorFixture {
protected:
    // Inject comes before Initialize. Tests with several cases call this again on the same
    // processor, so a second Initialize has to replace the earlier configuration.
    void Configure(game::AlphaSnakesProcessorConfig* config) {
        alpha->Inject(container);
        alpha->Initialize(config);
    }
};

// Each grid has at least one cell per bot: five bots get 3 x 2 = 6 cells, so one stays empty,
// while eight get 4 x 2 = 8 and fill it.
TEST_F(AlphaSnakesProcessorTest, TheBigBotsStandInDifferentCellsOfTheirGridOutOfSight) {
    struct Case {
        int bots;
        float columns;
        float rows;
    };
    for (const Case& c : {Case{5, 3, 2}, Case{1, 1, 1}, Case{4, 2, 2}, Case{8, 4, 2}}) {
        SCOPED_TRACE(c.bots);
        auto config = AlphaConfig({{0, c.bots}});
        Configure(config.get());
        // Fetched anew in each pass, after Initialize, because the grid's size depends on the
        // configuration just given.
        game::IChunkComponent<game::SnakeController>* grid = alpha->ChunkComponent();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->ChunksAmount().x, c.columns);
        EXPECT_EQ(grid->ChunksAmount().y, c.rows);
        // Laid over the arena less the offset of 10 on each axis.
        EXPECT_EQ(grid->LocationSize().x, ARENA - 10.0f);
        EXPECT_EQ(grid->LocationSize().y, ARENA - 10.0f);

        alpha->InitialSpawn();
        ASSERT_EQ(alpha->SpawnedSnakesCount(), c.bots);
        std::set<const game::ChunkData<game::SnakeController>*> cells;
        for (game::SnakeController* bot : alpha->SpawnedSnakes()) {
            EXPECT_TRUE(bot->IsAlive());
            EXPECT_EQ(bot->GetBotType(), game::BotType::Alpha);
            EXPECT_EQ(bot->ScoreSoftCap(), 100.0f);
            EXPECT_FALSE(game::CameraHelper::IsObjectVisible(bot->Position(), 0.0f)) << bot->Position().x << "," << bot->Position().z;
            // Looks the cell up from the bot's position and then checks the cell's own list, so a
            // bot filed under a cell it does not stand in fails here.
            const auto* cell = grid->GetChunkByPosition(bot->Position());
            ASSERT_NE(cell, nullptr);
            ASSERT_EQ(cell->Items.size(), 1u);
            EXPECT_EQ(cell->Items.front(), bot) << "the bot stands in the cell it is filed in";
            cells.insert(cell);
        }
        // The set drops duplicate cells, so five bots give a size of 5 only if no two share one.
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(c.bots));
        // Loops over a copy, because RemoveSnake takes the bot out of the very list being walked.
        // Emptying the processor lets the next case compare its count with its own number of bots.
        for (game::SnakeController* bot : std::vector<game::SnakeController*>(alpha->SpawnedSnakes())) alpha->RemoveSnake(bot);
    }
}

// An entry is a pair of loss count and bots. With 2 losses, {0, 2} fits and {3, 5} does not, so 2
// bots come; with {0, 1}, {1, 2}, {2, 3} all three fit and the last one wins with 3. An entry
// equal to the losses counts as fitting, as {3, 4} shows at 3 losses.
TEST_F(AlphaSnakesProcessorTest, TheLossesInARowPickTheLastEntryAtOrBelowThem) {
    struct Case {
        int losses;
        std::vector<game::AlphaSnakesForLoseCounter> entries;
        int bots; // -1: no entry fits
    };
    engine::IntVariable losses;
    alpha->loseCounter = &losses;
    const std::vector<Case> cases = {
        {2, {{0, 2}, {3, 5}}, 2},
        {2, {{0, 1}, {1, 2}, {2, 3}}, 3},
        {3, {{0, 1}, {3, 4}}, 4},
        {0, {{0, 1}, {1, 2}}, 1},
        {0, {{1, 2}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.losses);
        losses.SetValue(c.losses);
        // Opened before Configure, so an error from either Initialize or InitialSpawn is counted.
        // Each case gets a fresh capture, which keeps the expected single line from mixing with
        // earlier cases.
        testsupport::LogCapture errors(engine::LogLevel::Error);
        auto config = AlphaConfig(c.entries);
        Configure(config.get());
        alpha->InitialSpawn();
        if (c.bots < 0) {
            // With 0 losses and a first entry at 1 there is nothing to fall back on: no entry is
            // chosen, no bot spawns, and exactly one error is logged.
            EXPECT_EQ(alpha->SnakesForLoseCounter(), nullptr);
            EXPECT_EQ(alpha->SpawnedSnakesCount(), 0);
            EXPECT_EQ(errors.lines.size(), 1u);
        } else {
            ASSERT_NE(alpha->SnakesForLoseCounter(), nullptr);
            EXPECT_EQ(alpha->SpawnedSnakesCount(), c.bots);
            EXPECT_TRUE(errors.lines.empty());
        }
        for (game::SnakeController* bot : std::vector<game::SnakeController*>(alpha->SpawnedSnakes())) alpha->RemoveSnake(bot);
    }
    // The variable is a local of this test, while the processor lives on into TearDown, so the
    // pointer is cleared before the local goes away.
    alpha->loseCounter = nullptr;
}

// A refused configuration leaves Config() null, and the later spawn calls and ticks must then do
// nothing instead of using it.
TEST_F(AlphaSnakesProcessorTest, ProcessorsRefuseAConfigurationOfTheOtherKind) {
    auto alphaConfig = AlphaConfig({{0, 3}});
    auto lightConfig = LightConfig(4.0f);
    testsupport::LogCapture errors(engine::LogLevel::Error);
    alpha->Inject(container);
    alpha->Initialize(lightConfig.get());
    light->Inject(container);
    light->Initialize(alphaConfig.get());
    // One error from each processor.
    ASSERT_EQ(errors.lines.size(), 2u);
    for (const std::string& line : errors.lines) EXPECT_NE(line.find("Invalid config type"), std::string::npos) << line;
    EXPECT_EQ(alpha->Config(), nullptr);
    EXPECT_EQ(light->Config(), nullptr);
    alpha->InitialSpawn();
    Step(200); // past the light processor's first spawn time
    updater.Tick();
    light->TrySpawn();
    EXPECT_EQ(alpha->SpawnedSnakesCount(), 0);
    EXPECT_EQ(light->SpawnedSnakesCount(), 0);
}

TEST_F(AlphaSnakesProcessorTest, OnlyOutOfSightBotsBelowTheirTargetAreFed) {
    // Zero bots, and InitialSpawn is not called, so the three bots placed by hand below are the
    // only ones.
    auto config = AlphaConfig({{0, 0}});
    Configure(config.get());
    // Target: 0.1 of the boss score, factor 1.
    const float target = 0.1f * static_cast<float>(player->BossNutritionScore());
    // Keeps the target well above the tolerances used below, so that a score near zero cannot pass
    // for a fed one.
    ASSERT_GT(target, 10.0f);
    // The camera sees about 30 across and 17 deep from the origin, so z = 8 is in view and the two
    // bots at 40 and -40 on both axes are not.
    game::SnakeController* seen = alpha->SpawnSnake({0.0f, 0.0f, 8.0f}, 0.0f, game::BotType::Alpha);
    game::SnakeController* hidden = alpha->SpawnSnake({40.0f, 0.0f, 40.0f}, 0.0f, game::BotType::Alpha);
    game::SnakeController* big = alpha->SpawnSnake({-40.0f, 0.0f, -40.0f}, 0.0f, game::BotType::Alpha);
    ASSERT_TRUE(seen && hidden && big);
    ASSERT_TRUE(game::CameraHelper::IsObjectVisible(seen->Position(), 0.0f));
    // The cap serves as a marker. Feeding lowers a bot's cap to the target, so a cap still at 1000
    // shows that the bot was passed over.
    for (game::SnakeController* bot : {seen, hidden, big}) bot->SetScoreSoftCap(1000.0f);
    // Out of sight like the hidden bot but already 50 above the target, so only its score can keep
    // it from being fed.
    FeedTo(big, target + 50.0f);

    Step(2);
    updater.Tick();
    const float now = static_cast<float>(engine::Time::time());
    // The next feeding time is drawn from 5 to 10 seconds ahead; the 0.001 allows for float
    // rounding.
    EXPECT_GE(alpha->NextFeedTime(), now + 5.0f - 0.001f);
    EXPECT_LE(alpha->NextFeedTime(), now + 10.0f + 0.001f);
    EXPECT_NEAR(hidden->ScoreSoftCap(), target, 0.01f);
    EXPECT_EQ(seen->ScoreSoftCap(), 1000.0f);
    EXPECT_EQ(big->ScoreSoftCap(), 1000.0f);
    // The tick sets the cap at once, but the score climbs to it over the following steps, hence
    // the wait of at most 600 steps.
    StepUntil([&] { return hidden->GetNutritionScore(false) >= target - 0.01f; }, 600);
    EXPECT_NEAR(hidden->GetNutritionScore(false), target, 0.5f);
    EXPECT_EQ(seen->GetNutritionScore(false), 0.0f);
    EXPECT_NEAR(big->GetNutritionScore(false), target + 50.0f, 0.01f);

    // Not due again before the drawn time.
    FeedTo(hidden, 0.0f);
    updater.Tick();
    Step(60);
    EXPECT_EQ(hidden->GetNutritionScore(false), 0.0f);
}

TEST_F(AlphaSnakesProcessorTest, ADeadBotLeavesItsListAndGoesBackToThePoolOnce) {
    auto config = AlphaConfig({{0, 0}});
    Configure(config.get());
    // The player's snake comes from the same spawner, so the counts are compared with this
    // starting value and not with zero.
    const int before = spawner->SnakeCounter();
    game::SnakeController* bot = alpha->SpawnSnake({10.0f, 0.0f, 10.0f}, 0.0f, game::BotType::Alpha);
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(spawner->SnakeCounter(), before + 1);
    bot->ForceDie();
    // Gives the death a few steps to reach the processor, which then drops the bot and returns it.
    Step(3);
    EXPECT_EQ(alpha->SpawnedSnakesCount(), 0);
    EXPECT_EQ(spawner->SnakeCounter(), before);
    EXPECT_FALSE(bot->IsAlive());

    // A later death report of the returned snake reaches the processor no more.
    bot->OnSnakeDied.Invoke();
    EXPECT_EQ(spawner->SnakeCounter(), before);

    // Taken away without dying: one return, and a second removal does nothing.
    game::SnakeController* other = alpha->SpawnSnake({-10.0f, 0.0f, 10.0f}, 0.0f, game::BotType::Alpha);
    ASSERT_NE(other, nullptr);
    alpha->RemoveSnake(other);
    EXPECT_EQ(spawner->SnakeCounter(), before);
    alpha->RemoveSnake(other);
    EXPECT_EQ(spawner->SnakeCounter(), before);
    // Raises the event by hand on a snake already returned. Had the processor stayed subscribed,
    // the snake would go back twice and the counter would fall below its starting value.
    other->OnSnakeDied.Invoke();
    EXPECT_EQ(spawner->SnakeCounter(), before);
    EXPECT_EQ(alpha->SpawnedSnakesCount(), 0);
}

TEST_F(AlphaSnakesProcessorTest, BotsAreColouredDangerousExactlyWhileTheyOutscoreThePlayer) {
    struct Case {
        float player;
        float bot;
        bool danger;
    };
    auto config = AlphaConfig({{0, 0}});
    Configure(config.get());
    // Short enough that the 65 steps in each case pass it, so every case sees a fresh colour.
    alpha->dangerUpdateInterval = 0.5f;
    // In sight, so that the feeding leaves its score alone.
    game::SnakeController* bot = alpha->SpawnSnake({10.0f, 0.0f, -5.0f}, 180.0f, game::BotType::Alpha);
    ASSERT_NE(bot, nullptr);
    ASSERT_TRUE(game::CameraHelper::IsObjectVisible(bot->Position(), 0.0f));
    ASSERT_NE(bot->GetSnakeUI(), nullptr);
    // Far above every score used here, so the cap does not interfere with the feeding.
    bot->SetScoreSoftCap(1e9f);
    const engine::Color danger = bot->GetSnakeUI()->dangerColor;
    player->SetComponentsState(true); // it eats only while switched on
    // Scores only grow: each case feeds both snakes up to its values.
    for (const Case& c : {Case{10, 20, true}, Case{30, 25, false}, Case{35, 40, true}, Case{50, 45, false}, Case{55, 60, true}}) {
        SCOPED_TRACE(c.player);
        FeedTo(player, c.player);
        FeedTo(bot, c.bot);
        // Confirms that the feeding produced the order the case wants, so a wrong colour further
        // down is not a set-up error.
        ASSERT_EQ(player->GetNutritionScore(true) < bot->GetNutritionScore(true), c.danger)
            << player->GetNutritionScore(true) << " vs " << bot->GetNutritionScore(true);
        Step(65); // past the refresh interval
        updater.Tick();
        EXPECT_EQ(LabelColor(bot) == danger, c.danger);
    }
    // Within the interval the colour is not refreshed; after it, it is.
    FeedTo(player, 200.0f);
    updater.Tick();
    EXPECT_TRUE(LabelColor(bot) == danger);
    Step(35);
    updater.Tick();
    EXPECT_FALSE(LabelColor(bot) == danger);
}

class LightSnakesProcessorTest : public ProcessorFixture {
protected:
    void Configure(game::LightSnakesProcessorConfig* config) {
        light->Inject(container);
        light->Initialize(config);
    }
    // Degrees measured from +z toward +x: north is 0, east is 90 and west is -90.
    static float Heading(const engine::Vector3& direction) { return std::atan2(direction.x, direction.z) * engine::Mathf::RAD_TO_DEG; }
    // The smaller angle between two headings, from 0 to 180. For 170 and -170 the difference is
    // 340, which folds to 360 - 340 = 20.
    static float AngleBetween(float a, float b) {
        float d = std::fmod(std::abs(a - b), 360.0f);
        return d > 180.0f ? 360.0f - d : d;
    }
};

// Four are wanted and one is out, so three are missing and stand 360 / 3 = 120 degrees apart. The
// spacing follows the number missing, not the number wanted.
TEST_F(LightSnakesProcessorTest, TheRingIsFilledUpEvenlyAroundThePlayer) {
    auto config = LightConfig(4.0f);
    Configure(config.get());
    // One already out, far from the ring's points.
    ASSERT_NE(light->SpawnSnake({0.0f, 0.0f, -3.0f}, 0.0f, game::BotType::Light), nullptr);
    light->TrySpawn();
    ASSERT_EQ(light->SpawnedSnakesCount(), 4);
    const float radius = light->GetScreenRadius() + 5.0f;
    ASSERT_GT(radius, 5.0f);
    const float angles[] = {0.0f, 120.0f, 240.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The list keeps the order of spawning and the bot placed by hand is at index 0, so ring
        // point i is at i + 1.
        game::SnakeController* bot = light->SpawnedSnakes()[static_cast<std::size_t>(i + 1)];
        const float a = angles[i] * engine::Mathf::DEG_TO_RAD;
        // Angle 0 lies on +x, due east, and angles grow toward +z; this differs from Heading,
        // which starts at +z.
        EXPECT_NEAR(bot->Position().x, std::cos(a) * radius, 0.01f);
        EXPECT_NEAR(bot->Position().z, std::sin(a) * radius, 0.01f);
        EXPECT_EQ(bot->GetBotType(), game::BotType::Light);
        // A small bot of score 3 with a soft cap of twice that.
        EXPECT_EQ(bot->ScoreSoftCap(), 6.0f);
    }
    // Full: nothing more.
    light->TrySpawn();
    EXPECT_EQ(light->SpawnedSnakesCount(), 4);
}

// A lone missing bot stands at angle 0, due east, so facing the player means -90. A sector of 30
// allows 30 degrees to either side, from -120 to -60, and several rounds sample the heading.
TEST_F(LightSnakesProcessorTest, ANewBotFacesThePlayerWithinTheSector) {
    for (const float sector : {0.0f, 30.0f}) {
        SCOPED_TRACE(sector);
        auto config = LightConfig(1.0f, 5.0f, sector);
        Configure(config.get());
        for (int round = 0; round < 6; ++round) {
            light->TrySpawn();
            ASSERT_EQ(light->SpawnedSnakesCount(), 1);
            game::SnakeController* bot = light->SpawnedSnakes().front();
            ASSERT_GT(bot->Position().x, 5.0f) << "the only bot stands due east";
            const float heading = Heading(bot->transform()->forward());
            EXPECT_LE(AngleBetween(heading, -90.0f), sector + 0.5f) << heading; // west, toward the player
            // Makes room again: the configuration wants one bot, so TrySpawn would add nothing
            // while this one is out.
            light->RemoveSnake(bot);
        }
    }
}

// Of the points at 0, 120 and 240 degrees the first is lost, and no substitute is placed, so two
// bots come and not three.
TEST_F(LightSnakesProcessorTest, RingPointsOutsideTheArenaAreSkipped) {
    auto config = LightConfig(3.0f);
    Configure(config.get());
    // The player near the east wall: the point due east lies beyond it.
    player->SetComponentsState(false);
    // This is x = 48 with the wall at 50. The ring's radius is more than 5, so its east point
    // falls outside, while the other two lie west of the player.
    player->transform()->SetPosition({ARENA / 2.0f - 2.0f, 0.0f, 0.0f});
    const engine::Vector3 head = player->Position();
    light->TrySpawn();
    EXPECT_EQ(light->SpawnedSnakesCount(), 2);
    for (game::SnakeController* bot : light->SpawnedSnakes()) {
        EXPECT_TRUE(arena->IsPointInBounds(bot->Position()));
        EXPECT_LT(bot->Position().x, head.x);
    }
}

TEST_F(LightSnakesProcessorTest, BotsTooFarBehindGoBackToThePoolWithoutDying) {
    // Zero wanted bots, so the spawn attempt in the same tick cannot refill the list and hide the
    // removal.
    auto config = LightConfig(0.0f);
    Configure(config.get());
    // The two bots stand one unit inside and one unit beyond this distance, so the check must fall
    // between them.
    const float limit = light->GetScreenRadius() + config->forceDieViewportDistance;
    game::SnakeController* near = light->SpawnSnake({limit - 1.0f, 0.0f, 0.0f}, 0.0f, game::BotType::Light);
    game::SnakeController* far = light->SpawnSnake({0.0f, 0.0f, -(limit + 1.0f)}, 0.0f, game::BotType::Light);
    ASSERT_TRUE(near && far);
    // Switched off, both bots hold their distance during the 200 steps.
    near->SetComponentsState(false);
    far->SetComponentsState(false);
    int deaths = 0;
    far->OnSnakeDied.Subscribe([&] { ++deaths; });
    const int out = spawner->SnakeCounter();
    Step(200); // past the first spawn time: the update step runs both of its checks
    updater.Tick();
    ASSERT_EQ(light->SpawnedSnakesCount(), 1);
    EXPECT_EQ(light->SpawnedSnakes().front(), near);
    // Back in the pool with no death reported: the counter drops by one while `deaths` stays at 0.
    EXPECT_EQ(spawner->SnakeCounter(), out - 1);
    EXPECT_EQ(deaths, 0);
    EXPECT_GE(light->ForceDieTime(), static_cast<float>(engine::Time::time()) + 1.0f - 0.001f);
}

TEST_F(LightSnakesProcessorTest, AttemptsComeOnTheirIntervalOnly) {
    auto config = LightConfig(1.0f);
    Configure(config.get());
    updater.Tick(); // before game time 2: nothing
    EXPECT_EQ(light->SpawnedSnakesCount(), 0);
    // Steps up to the first spawn time, with 400 steps as a limit so that a stuck clock cannot
    // hang the test.
    StepUntil([] { return engine::Time::time() >= 2.0; }, 400);
    updater.Tick();
    ASSERT_EQ(light->SpawnedSnakesCount(), 1);
    light->RemoveSnake(light->SpawnedSnakes().front());
    updater.Tick(); // the next attempt is a second away
    EXPECT_EQ(light->SpawnedSnakesCount(), 0);
    Step(70);
    updater.Tick();
    EXPECT_EQ(light->SpawnedSnakesCount(), 1);
    // Disposed: the round updater no longer drives it.
    light->Dispose();
    // Dispose leaves the bot in the list. It is taken out by hand, so that a count above zero
    // after the next tick could only come from a new spawn.
    light->RemoveSnake(light->SpawnedSnakes().front());
    Step(70);
    updater.Tick();
    EXPECT_EQ(light->SpawnedSnakesCount(), 0);
}

} // namespace
