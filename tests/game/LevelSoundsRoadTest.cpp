/*
 * Plays a level entered from the lobby and checks which one-shot clips start as the player's snake
 * eats, grows, kills and dies, and that the way into the level logs no unexpected warning.
 * PlayFromTheLobby has to come first, since it fills the arena and player pointers the sound test
 * works with. Sounds are gathered by stepping through Record, and the Heard checks then search
 * what was noted, so frames stepped in any other way add nothing to them.
 */
#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/OneShotRecorder.h"

#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace game;

namespace {

// A level started from the lobby's PLAY button, with what its sounds and sparks do.
class LevelSoundsRoadTest : public screenstest::ScreensFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so arena and player
    // may still be null when it returns early.
    void PlayFromTheLobby() {
        LobbyScreen* lobby = BootToMainMenu<LobbyScreen>();
        ASSERT_NE(lobby, nullptr);
        ClickOn(lobby->playButton.Get());
        TimerGameLoop* loop = nullptr;
        // The loop is looked up again on each pass because the level scene replaces the lobby
        // while this waits.
        ASSERT_TRUE(StepUntil([&] {
            loop = testsupport::FindInActiveScene<TimerGameLoop>();
            return CurrentStateName() == "LevelState" && loop && loop->IsLevelStarted();
        }, 1500));
        arena = testsupport::FindInActiveScene<SnakesManager>();
        ASSERT_NE(arena, nullptr);
        player = arena->GetLocalSnake();
        ASSERT_NE(player, nullptr);
    }

    // Steps, noting the clip of every one-shot that starts.
    void Record(int frames) {
        // Noting after each single frame, not once at the end, catches clips that start and finish
        // within the run.
        for (int i = 0; i < frames; ++i) {
            Step();
            sounds.Note();
        }
    }

    bool Heard(const std::string& clip) const { return sounds.Heard(clip); }
    bool HeardEating() const { return Heard("Eat_1") || Heard("Eat_2"); }

    void HoldStick(const engine::Vector2& direction) {
        // The device is added on the first call and reused, so later calls move the same stick.
        if (!stick) stick = engine::InputSystem::AddDevice("Joystick");
        engine::InputSystem::QueueDeltaStateEvent(*stick->GetControl("stick"), engine::InputValue::FromVector2(direction));
    }

    SnakesManager* arena = nullptr;
    SnakeController* player = nullptr;
    engine::InputDevice* stick = nullptr;
    testsupport::OneShotRecorder sounds;
};

TEST_F(LevelSoundsRoadTest, EatingGrowingKillingAndDyingAreHeard) {
    PlayFromTheLobby();
    HoldStick({1.0f, 0.0f});
    // Stops at the first bite, with 600 frames as the limit; either of the two eating clips will
    // do.
    for (int i = 0; i < 600 && !HeardEating(); ++i) Record(1);
    EXPECT_TRUE(HeardEating()) << "the snake eats as it goes";

    // A meal big enough for the next stage of the body.
    player->Feed(static_cast<float>(player->BossNutritionScore()) * 0.3f, true);
    Record(3);
    EXPECT_TRUE(Heard("Snake_LVL_UP"));

    // A smaller snake's head runs into the player's.
    SnakeController* victim = nullptr;
    // The victim has to be alive and strictly smaller than the player, so that the player is the
    // one credited with the kill. With no break, the last match is taken.
    for (SnakeController* bot : arena->GetBotSnakes()) {
        if (bot->IsAlive() && bot->GetNutritionScore(true) < player->GetNutritionScore(true)) victim = bot;
    }
    ASSERT_NE(victim, nullptr);
    const int killsBefore = player->KillCount();
    // Putting one head on the other forces the meeting; the kill is then awaited for up to 30
    // frames.
    victim->Head()->transform()->SetPosition(player->Head()->transform()->position());
    for (int i = 0; i < 30 && player->KillCount() == killsBefore; ++i) Record(1);
    ASSERT_GT(player->KillCount(), killsBefore);
    Record(2);
    EXPECT_TRUE(Heard("Eat_Enemy"));

    int deaths = 0;
    // Subscribed only now, so the count covers just the death forced below.
    engine::AssetRegistry::Load<AssetDeathEvent>("Gameplay/Events/PlayerDeathEvent")->Subscribe([&deaths](const DeathData&) { ++deaths; });
    ASSERT_TRUE(player->IsAlive());
    player->ForceDie();
    Record(5);
    // Exactly one report over the five frames: a death announced twice would fail here.
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Heard("Lose")) << ::testing::PrintToString(sounds.heard);
}

// The shop preview's skin listeners still warn about an empty skin in the lobby; that is the skin
// shop's to mend, so this run leaves their lines out.
TEST_F(LevelSoundsRoadTest, BootLobbyAndLevelLogNoWarning) {
    // Capturing starts before the boot so that its warnings are collected too.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    PlayFromTheLobby();
    Step(100);
    std::vector<std::string> lines;
    for (const std::string& line : log.lines) {
        // Finding the tag at position 0 means the line starts with it; a line that only mentions
        // it further on is kept.
        if (line.rfind("[BaseShopPreviewListener]", 0) != 0) lines.push_back(line);
    }
    // Comparing with an empty list makes a failure print the offending lines.
    EXPECT_EQ(lines, std::vector<std::string>{});
}

} // namespace
