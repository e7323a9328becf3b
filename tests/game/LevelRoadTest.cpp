#include "game/support/EngineFixture.h"
#include "game/support/GameStateSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/LevelModule/LevelController.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightManager.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Infrastructure/StateMachineNames.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/Services/StateMachine/StateMachineService.h"
#include "game/Scripts/Services/StateMachine/States/ExitableState.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include "engine/core/World.h"
#include "engine/di/SceneContext.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"

#include <string>
#include <vector>

using namespace game;

namespace {

using testsupport::CurrentStateName;
using testsupport::FindInActiveScene;

// The road of one level, headless: boot, the lobby, the level scene through the level controller,
// the player steered with the stick, and the level's end.
class LevelRoadTest : public testsupport::EngineFixture {
protected:
    // Boots to the main menu with a short round, then plays the level scene until its round runs.
    void PlayLevel(int maxRevives) {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        auto* config = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
        config->levelStartDelay = 0.5f;
        config->levelEndDelay = 0.5f;
        config->maxRevives = maxRevives;
        config->locations->GetCurrentLocation()->timer = 3;
        EventsObserver::Instance().SubscribeToEvent("Fail", [this](EventPayload*) { ++failReports; });
        EventsObserver::Instance().SubscribeToEvent("Win", [this](EventPayload*) { ++completedReports; });

        engine::ProjectContext::Container().Resolve<LevelController>()->LoadCurrentLevel(true, nullptr);
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }));
        ASSERT_TRUE(StepUntil([this] {
            loop = FindInActiveScene<TimerGameLoop>();
            return loop && loop->IsLevelStarted();
        }));
        arena = FindInActiveScene<SnakesManager>();
        ASSERT_NE(arena, nullptr);
        player = arena->GetLocalSnake();
        ASSERT_NE(player, nullptr);
    }

    // Holds the stick to the right for a while: the player's head goes right.
    void SteerRight() {
        engine::InputDevice* stick = engine::InputSystem::AddDevice("Joystick");
        const engine::Vector3 before = player->Position();
        engine::InputSystem::QueueDeltaStateEvent(*stick->GetControl("stick"), engine::InputValue::FromVector2({1.0f, 0.0f}));
        Step(40);
        EXPECT_GT(player->Position().x - before.x, 2.0f);
    }

    TimerGameLoop* loop = nullptr;
    SnakesManager* arena = nullptr;
    SnakeController* player = nullptr;
    int failReports = 0;
    int completedReports = 0;
};

TEST_F(LevelRoadTest, SurvivingTheRoundWinsAndLoadsTheBossScene) {
    PlayLevel(1);
    EXPECT_FALSE(arena->GetBotSnakes().empty());
    SteerRight();
    // The round runs out: the bonus-time offer opens and the player closes it.
    BonusTimePopup* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        offer = FindInActiveScene<BonusTimePopup>();
        return offer && offer->isOpen() && offer->canvasGroup()->interactable();
    }, 1500));
    engine::BaseEventData submit;
    offer->closeButton->OnSubmit(submit);
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BossLevelState"; }, 1500));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "BossScene");
    EXPECT_TRUE(engine::AssetRegistry::Load<engine::BoolVariable>("Gameplay/GameLoop/Variables/LevelWin")->Value());
    EXPECT_EQ(engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/RoundCounter")->Value(), 2);
    EXPECT_EQ(failReports, 0);
    EXPECT_EQ(completedReports, 0);

    // The duel: the player's snake as the level left it against the location's boss, played until
    // one of them is eaten whole; then the completion is reported and the battle pass follows.
    auto* duel = FindInActiveScene<BossFightManager>();
    ASSERT_NE(duel, nullptr);
    ASSERT_NE(duel->LocalSnake(), nullptr);
    ASSERT_NE(duel->BotSnake(), nullptr);
    const int nutrition = engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LocalSnakeNutrition")->Value();
    const int pieces = engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LocalSnakePiecesCount")->Value();
    EXPECT_GT(nutrition, 0);
    EXPECT_EQ(duel->LocalSnake()->Nutrition(), nutrition);
    EXPECT_EQ(duel->LocalSnake()->bodyParts.size(), static_cast<std::size_t>(pieces + 2));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 1500));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "BossScene");
    EXPECT_TRUE(duel->IsHeadEaten());
    EXPECT_TRUE(duel->LocalSnake()->bodyParts.empty() != duel->BotSnake()->bodyParts.empty());
    EXPECT_EQ(completedReports, 1);
    EXPECT_EQ(failReports, 0);
}

TEST_F(LevelRoadTest, DyingWithoutRevivesLosesAndEntersTheBattlePassState) {
    PlayLevel(0);
    SteerRight();
    player->ForceDie();
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 200));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "GameScene");
    EXPECT_FALSE(engine::AssetRegistry::Load<engine::BoolVariable>("Gameplay/GameLoop/Variables/LevelWin")->Value());
    EXPECT_EQ(engine::AssetRegistry::Load<engine::IntVariable>("Gameplay/GameLoop/Variables/LoseCounter")->Value(), 1);
    EXPECT_EQ(failReports, 1);
    // Nothing plays on behind the battle pass: the bots stand still while its screen animates,
    // then the screen hands over to the result state.
    ASSERT_FALSE(arena->GetBotSnakes().empty());
    std::vector<engine::Vector3> before;
    for (SnakeController* bot : arena->GetBotSnakes()) before.push_back(bot->Position());
    Step(100);
    EXPECT_EQ(CurrentStateName(), "BattlePassState");
    ASSERT_EQ(arena->GetBotSnakes().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_LT(engine::Vector3::Distance(before[i], arena->GetBotSnakes()[i]->Position()), 0.01f);
    EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "ResultState"; }, 400));
}

} // namespace
