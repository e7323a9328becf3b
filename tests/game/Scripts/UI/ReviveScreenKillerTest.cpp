/*
 * Kills a player's snake twice, once by another snake and once by itself, and reads the killer
 * line that the revive screen shows after each death. The snake fixture supplies real snakes,
 * while this fixture adds a state machine of its own and a revive screen injected from the
 * container. The line is read after the revive state has been entered, so the death must come
 * before the state.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"

#include "game/support/FixedPass.h"

#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Services/StateMachine/StateMachine.h"
#include "game/Scripts/Services/StateMachine/StateTransitionHolder.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"

#include "engine/assets/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

using namespace game;

namespace {

// The revive screen over real snakes: its killer line follows the player's latest death.
class ReviveScreenKillerTest : public snaketest::SnakeFixture {
protected:
    void SetUp() override {
        SnakeFixture::SetUp();
        config = engine::AssetRegistry::Load<GameScreensConfig>(GameScreensSetup::CONFIG_PATH);
        ASSERT_NE(config, nullptr);
        machine = std::make_unique<StateMachine>(engine::Resources::Load<StateTransitionHolder>("Infrastructure/StateTransitionHolder"), nullptr,
                                                 "ReviveKillerStateMachine");
        {
            engine::World::ConstructionScope scope;
            screen = GameScreensSetup::BuildReviveScreen(*config);
            container.InjectGameObject(screen->gameObject());
        }
        Step();
    }

    void TearDown() override {
        // Taken down in the reverse order of SetUp, where the machine comes after the base
        // fixture.
        machine->DeInitialize();
        machine.reset();
        SnakeFixture::TearDown();
    }

    void Bind(engine::DiContainer& bindings) override {
        bindings.BindInterfacesTo<testsupport::FixedPass, IPassComponent>().FromInstance(&pass);
    }

    // The revive state is entered after the player's death, as the level loop enters it.
    std::string ShownKillerLine() {
        config->reviveState->Enter();
        Step();
        return screen->killerByText->text();
    }

    GameScreensConfig* config = nullptr;
    std::unique_ptr<StateMachine> machine;
    testsupport::FixedPass pass;
    ReviveScreen* screen = nullptr;
};

TEST_F(ReviveScreenKillerTest, ADeathWithoutAKillerNamesNobodyEvenAfterOneThatHadOne) {
    SnakeController* player = Spawn(PlayerType::LocalPlayer);
    // The spawned player has to be named as the local snake, since the screen's line is about that
    // snake's death.
    snakes.local = player;
    player->BodyController()->SpawnBodyParts(10);
    SnakeController* killer = Spawn(PlayerType::Bot, {20, 0, 0});
    FeedTo(killer, 100.0f);
    config->levelState->Enter();

    // Called for its effect: it kills the player and records the other snake as the killer.
    player->Head()->ShouldBounce(killer);
    ASSERT_EQ(player->GetDeathData().killerSnake, killer);
    const std::string named = ShownKillerLine();
    EXPECT_NE(named.find(ReviveScreen::ColoredName(killer->Nickname(), screen->killerByTextColor)), std::string::npos) << named;

    // Revived, then dead again by itself: the line no longer names the earlier killer.
    config->levelState->Enter();
    player->Revive();
    player->ForceDie();
    // A forced death names the snake itself as its killer, so the screen must treat that as having
    // no killer.
    ASSERT_EQ(player->GetDeathData().killerSnake, player);
    EXPECT_EQ(ShownKillerLine(), "");
}

} // namespace
