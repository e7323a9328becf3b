/*
 * Checks which snake the target getter picks: the head of the best-scoring bot, or nothing when
 * there is no bot, no player, or the player is strictly ahead. The fixture's snakes object serves
 * as both sources passed to Construct, so a test sets up a situation by filling its bots and local
 * fields. The getter reads those fields at each call, which lets one getter serve every case. The
 * last tests cover allocation, disposal and the binding through the installer.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"
#include "support/AllocationCounter.h"

#include "game/Components/OnScreenPointer/OnScreenPointerInstaller.h"
#include "game/Components/OnScreenPointer/TargetGetter.h"

#include <optional>
#include <vector>

namespace {

// The two parts add up to the score compared: {20, 0} makes 20 and beats {1, 12}, which makes 13.
struct BotScore {
    int initial;
    float eaten;
};

class TargetGetterTest : public snaketest::SnakeFixture {};

TEST_F(TargetGetterTest, TheTargetIsTheLeadingBotsHeadWhileItLeadsThePlayer) {
    struct Case {
        const char* label;
        std::vector<BotScore> bots;
        std::optional<BotScore> player; // none: no player's snake
        int leader;                     // index into bots, -1 for no target
    };
    // The two kinds of tie differ. Among bots the earlier index wins, while a bot level with the
    // player is still a target: 1 + 6 against 1 + 6 points at the bot, but 1 + 6.5 for the player
    // gives none.
    const std::vector<Case> cases = {
        {"no bots", {}, BotScore{1, 2.0f}, -1},
        {"no player", {{1, 9.0f}}, std::nullopt, -1},
        {"the highest score leads", {{1, 4.0f}, {1, 8.0f}, {1, 6.0f}}, BotScore{1, 2.0f}, 1},
        {"a tie among bots: the earlier", {{1, 8.0f}, {1, 8.0f}, {1, 3.0f}}, BotScore{1, 2.0f}, 0},
        {"the later of two equal bots behind a higher one", {{1, 3.0f}, {1, 9.0f}, {1, 9.0f}}, BotScore{1, 2.0f}, 1},
        {"a tie with the player still points", {{1, 4.0f}, {1, 6.0f}}, BotScore{1, 6.0f}, 1},
        {"the player ahead of every bot", {{1, 4.0f}, {1, 6.0f}}, BotScore{1, 6.5f}, -1},
        {"initial scores count", {{20, 0.0f}, {1, 12.0f}}, BotScore{1, 2.0f}, 0},
        {"the player's initial score counts", {{1, 12.0f}}, BotScore{15, 0.0f}, -1},
    };
    game::TargetGetter getter;
    getter.Construct(&snakes, &snakes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<game::SnakeController*> spawned;
        for (const BotScore& score : c.bots) {
            game::SnakeController* bot = Spawn(game::PlayerType::Bot, {}, 0.0f, score.initial);
            ASSERT_NE(bot, nullptr);
            FeedTo(bot, score.eaten);
            spawned.push_back(bot);
        }
        game::SnakeController* player = nullptr;
        if (c.player) {
            player = Spawn(game::PlayerType::LocalPlayer, {}, 0.0f, c.player->initial);
            FeedTo(player, c.player->eaten);
        }
        snakes.bots = spawned;
        snakes.local = player;

        engine::Transform* expected = c.leader < 0 ? nullptr : spawned[static_cast<std::size_t>(c.leader)]->Head()->transform();
        EXPECT_EQ(getter.GetTarget(), expected);

        // The lists are emptied before the snakes go back to the pool, so they hold no pooled
        // snake when the next case spawns its own.
        snakes.bots.clear();
        snakes.local = nullptr;
        for (game::SnakeController* bot : spawned) spawner->ReturnSnakeToPool(bot);
        if (player) spawner->ReturnSnakeToPool(player);
    }
}

TEST_F(TargetGetterTest, ChoosingAllocatesNothingAndADisposedGetterHasNoTarget) {
    // The leader sits in the middle, so taking simply the first or the last bot would fail the
    // check below.
    for (float eaten : {3.0f, 7.0f, 5.0f}) FeedTo(snakes.bots.emplace_back(Spawn(game::PlayerType::Bot)), eaten);
    snakes.local = Spawn(game::PlayerType::LocalPlayer);
    game::TargetGetter getter;
    getter.Construct(&snakes, &snakes);
    engine::Transform* target = nullptr;
    {
        testsupport::AllocationCounter counter;
        for (int i = 0; i < 100; ++i) target = getter.GetTarget();
        EXPECT_EQ(counter.Count(), 0u);
    }
    EXPECT_EQ(target, snakes.bots[1]->Head()->transform());
    // The bots and the player are still in place here, so the null result comes from the getter
    // having let go of its sources.
    getter.Dispose();
    EXPECT_EQ(getter.GetTarget(), nullptr);
}

TEST_F(TargetGetterTest, TheInstallerBindsTheGetterInjectsItAndReleasesTheSnakesWithTheContainer) {
    FeedTo(snakes.bots.emplace_back(Spawn(game::PlayerType::Bot)), 4.0f);
    snakes.local = Spawn(game::PlayerType::LocalPlayer);
    game::TargetGetter getter;
    game::OnScreenPointerInstaller installer;
    installer.targetGetter = &getter;
    {
        // The getter lives on the test's stack and outlives the child container, which makes it
        // possible to ask it again after the container is disposed.
        auto scene = container.CreateChild();
        scene->Install(installer);
        scene->ResolveNonLazy();
        EXPECT_EQ(scene->Resolve<game::IGetTarget>(), &getter);
        EXPECT_EQ(getter.GetTarget(), snakes.bots[0]->Head()->transform());
        scene->Dispose();
    }
    EXPECT_EQ(getter.GetTarget(), nullptr) << "the scene's snakes are gone with it";
}

} // namespace
