/*
 * Loads whole scenes and runs them frame by frame to check that they come to life without logging
 * an error. The level test loads its scene, finds the arena and its local snake, and then enters
 * the level state, which brings the round and its bots. From there it compares positions, scores
 * and bot counts before and after a long run. The lobby test needs no state machine and simply
 * looks at the snake after 120 frames.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/assets/Resources.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace {

// Stops at the first root object that has an arena. Null means that no root had one, so callers
// must check the result before they use it.
game::SnakesManager* FindArena() {
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
        if (auto* arena = root->GetComponent<game::SnakesManager>()) return arena;
    }
    return nullptr;
}

// The game's state machine without the boot scene, so the level scene can be entered directly.
class ArenaSceneTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The lobby test builds no machine, so null is normal here. A machine that exists is shut
        // down before the base fixture is torn down.
        if (machine) machine->DeInitialize();
        machine.reset();
        testsupport::EngineFixture::TearDown();
    }
    void EnterLevelState() {
        machine = std::make_unique<game::StateMachine>(engine::Resources::Load<game::StateTransitionHolder>("Infrastructure/StateTransitionHolder"),
                                                       nullptr, "GameLoopStateMachine");
        engine::AssetRegistry::Load<game::AssetState>("States/LevelState")->Enter();
    }
    std::unique_ptr<game::StateMachine> machine;
};

TEST_F(ArenaSceneTest, TheLevelSceneShowsThePlayerAndBotsThatMoveEatAndGrow) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneManager::LoadScene("GameScene"));
    Step(2);
    game::SnakesManager* arena = FindArena();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->GetLocalSnake(), nullptr);
    EXPECT_TRUE(arena->GetBotSnakes().empty()); // the bots come with the round
    EnterLevelState();
    // The wait is capped at 200, so a round that does not start fails the test instead of hanging
    // it.
    ASSERT_TRUE(StepUntil([&] { return arena->IsRoundRunning(); }, 200));
    // The big bots stand in their cells from the start; the small ones come in around the player.
    EXPECT_EQ(arena->GetBotSnakes().size(), 6u);
    // Read once the round is running, so the distance checked below covers just the 600 steps that
    // follow.
    const engine::Vector3 start = arena->GetLocalSnake()->Position();
    float eaten = 0.0f;
    Step(600);
    for (game::SnakeController* bot : arena->GetBotSnakes()) eaten += bot->GetNutritionScore(false);
    EXPECT_GT(engine::Vector3::Distance(start, arena->GetLocalSnake()->Position()), 5.0f);
    EXPECT_GT(eaten, 0.0f);
    EXPECT_GT(arena->GetBotSnakes().size(), 6u); // the ring of small bots joined them
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

TEST_F(ArenaSceneTest, TheLobbyShowsItsWanderingSnake) {
    testsupport::LogCapture errors(engine::LogLevel::Error);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Lobby"));
    Step(120);
    game::SnakeController* snake = nullptr;
    for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().activeScene())) {
        if (auto* found = root->GetComponent<game::SnakeController>()) snake = found;
    }
    ASSERT_NE(snake, nullptr);
    EXPECT_TRUE(snake->IsAlive());
    EXPECT_GT(snake->MovementSpeed(), 0.0f);
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}

} // namespace
