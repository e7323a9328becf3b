/*
 * Loads the game scene and checks that its walls match the first location's environment and hold
 * the snakes in. Objects are found by type in the active scene after two frames, and StartRound
 * has to run before snakes are asked for. The two round tests keep the largest distance from the
 * centre along x or z and compare it with half the arena's side.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Core/Gameplay/Arena/LocationController.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneManager.h"

#include <cmath>

namespace {

// Takes the first match in the order of the root objects, looking below each root as well, and
// gives null when there is none.
template <typename T>
T* FindInScene() {
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

class ArenaWallsSceneTest : public testsupport::EngineFixture {};

TEST_F(ArenaWallsSceneTest, TheLevelSceneIsWalledToItsEnvironment) {
    // Set up before the load, so that errors logged while the scene starts are caught too.
    testsupport::LogCapture errors(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(2);
    auto* arena = FindInScene<game::LocationController>();
    ASSERT_NE(arena, nullptr);
    // The first location's environment: 90 x 90 with 30 of ground beyond the walls.
    EXPECT_EQ(arena->LocationSize().x, 90.0f);
    EXPECT_EQ(arena->LocationSize().y, 90.0f);
    // The extra size is added once, not once per side: 90 + 30 = 120.
    EXPECT_EQ(arena->groundCollider->transform()->localScale().x, 120.0f);
    ASSERT_EQ(arena->Bounds().size(), 4u);
    // Wall 3 is the one on the +x side, at half of 90.
    EXPECT_EQ(arena->Bounds()[3].Get()->transform()->position().x, 45.0f);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(ArenaWallsSceneTest, ThePlayersSnakeBouncesOffTheWallItRunsInto) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    // Alone in the arena, so that nothing but a wall turns it.
    engine::AssetRegistry::Load<game::LocationConfig>("Gameplay/Locations/Meadow")->snakesManagerProcessorConfigs.clear();
    // Loaded after the config is changed, so that the round starts from the emptied list.
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(2);
    auto* snakes = FindInScene<game::SnakesManager>();
    auto* arena = FindInScene<game::LocationController>();
    ASSERT_NE(snakes, nullptr);
    ASSERT_NE(arena, nullptr);
    snakes->StartRound();
    game::SnakeController* player = snakes->GetLocalSnake();
    ASSERT_NE(player, nullptr);
    auto* movement = player->gameObject()->GetComponentInChildren<game::SnakeHeadMovement>(true);
    ASSERT_NE(movement, nullptr);
    int bounces = 0;
    engine::Vector3 bounceDirection;
    movement->OnBounced.Subscribe([&](const engine::Vector3& direction) {
        ++bounces;
        bounceDirection = direction;
    });

    const float half = arena->LocationSize().x / 2.0f;
    Step(5); // under way along its starting direction
    // Kept from before the bounce, so that the new direction can be compared with it.
    const engine::Vector3 heading = movement->MovingDirection();
    ASSERT_GT(heading.SqrMagnitude(), 0.5f);
    float deepest = 0.0f;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The condition also records how far out the head got, so the frame of the bounce
            // itself is included.
            const engine::Vector3 p = player->Position();
            deepest = std::max({deepest, std::abs(p.x), std::abs(p.z)});
            return bounces > 0;
        },
        3000));
    // It turned back from the wall it ran at, before passing the wall's line.
    EXPECT_LT(engine::Vector3::Dot(bounceDirection, heading), -0.9f);
    // For an arena 90 wide these two checks place the turn between 39 and 45 from the centre.
    EXPECT_LT(deepest, half);
    EXPECT_GT(deepest, half - 6.0f);
    // And it keeps going the other way, inside the arena.
    Step(120);
    const engine::Vector3 p = player->Position();
    EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), deepest - 2.0f);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(ArenaWallsSceneTest, NoSnakeLeavesTheArenaDuringARound) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(2);
    auto* snakes = FindInScene<game::SnakesManager>();
    auto* arena = FindInScene<game::LocationController>();
    ASSERT_NE(snakes, nullptr);
    ASSERT_NE(arena, nullptr);
    snakes->StartRound();
    // Without bots farthest would stay 0 and the test would pass having checked nothing.
    ASSERT_FALSE(snakes->GetBotSnakes().empty());
    const float half = arena->LocationSize().x / 2.0f;
    float farthest = 0.0f;
    for (int frame = 0; frame < 1800; ++frame) {
        Step();
        // Asked for again on each frame, so the check covers the bots the round has at that
        // moment.
        for (game::SnakeController* bot : snakes->GetBotSnakes()) {
            const engine::Vector3 p = bot->Position();
            farthest = std::max({farthest, std::abs(p.x), std::abs(p.z)});
        }
    }
    // A head may reach into a wall (one unit deep, centred on the arena's edge) but never through it.
    EXPECT_LT(farthest, half + 0.5f);
}

} // namespace
