/*
 * Plays the way from the lobby through a level into the boss duel and compares the skin worn at
 * each stop with the one equipped in the shop data. The skin is equipped before PLAY is clicked,
 * and its hash is the value both snakes are checked against. Progress is made by stepping until a
 * condition holds or a limit runs out, since scenes, snakes and models appear over several frames.
 * One log capture spans the whole run and is emptied between the two starts, so each is judged on
 * its own lines.
 */
#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/LevelRoadSteps.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Scripts/Configs/SnakeSkinConfig.h"
#include "game/Scripts/Core/Boss/BossFightBodyPart.h"
#include "game/Scripts/Core/Boss/BossFightManager.h"
#include "game/Scripts/Core/Boss/BossFightSnake.h"
#include "game/Scripts/Core/Gameplay/Body/SnakeBodyPart.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/assets/AssetRegistry.h"

#include <ostream>
#include <set>
#include <string>

using namespace game;

namespace {

struct StartCase {
    const char* name;
    // The snake skin equipped before PLAY (an index into the shop's snake category).
    int equippedSkin;
};

// GoogleTest finds this overload through the namespace of StartCase and prints the name in place
// of the raw bytes of the struct.
void PrintTo(const StartCase& start, std::ostream* out) { *out << start.name; }

// From the lobby's PLAY button into the level and on into the boss duel: neither start logs a
// warning or an error, and the player's snake wears the equipped skin in both.
class LevelStartRoadTest : public screenstest::ScreensFixture, public ::testing::WithParamInterface<StartCase> {
protected:
    void BootToLobby() {
        lobby = BootToTheLobby();
        ASSERT_NE(lobby, nullptr);
        // Done before PLAY, so that the round can run out within the limit the test later waits
        // for the bonus-time offer.
        testsupport::LevelRoadSteps::ShortenTheRound();
    }

    LobbyScreen* lobby = nullptr;
};

TEST_P(LevelStartRoadTest, NeitherTheLevelNorTheDuelLogsAWarningAtItsStart) {
    BootToLobby();
    ShopData::CategoryData& snakes = ShopData::Instance()->CategoriesList().at(0);
    ItemData& item = snakes.Items().at(static_cast<std::size_t>(GetParam().equippedSkin));
    item.SetPurchased(true, true);
    item.SetEquip(true, true);
    const std::string hash = item.Hash();

    // Opened after the shop data is changed, so whatever purchasing and equipping may log is not
    // counted against the level start.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    ClickOn(lobby->playButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
    SnakeController* player = nullptr;
    // The roots are looked up again on each try because they may not exist yet; the wait ends once
    // the level has started and the local snake is there.
    ASSERT_TRUE(StepUntil([&] {
        auto* loop = FindRoot<TimerGameLoop>();
        auto* arena = FindRoot<SnakesManager>();
        player = arena ? arena->GetLocalSnake() : nullptr;
        return loop && loop->IsLevelStarted() && player;
    }));
    ASSERT_TRUE(StepUntil([&] { return testsupport::LevelRoadSteps::ModelsShown(*player); }, 200)) << "the player's models never arrived";
    ASSERT_NE(player->SkinConfig(), nullptr);
    EXPECT_EQ(player->SkinConfig()->Hash(), hash);
    // Bots wear the skins of the shop's snake catalogue.
    std::set<std::string> catalogue;
    for (ItemData& entry : snakes.Items()) catalogue.insert(entry.Hash());
    for (SnakeController* bot : FindRoot<SnakesManager>()->GetBotSnakes()) {
        ASSERT_NE(bot->SkinConfig(), nullptr);
        EXPECT_TRUE(catalogue.contains(bot->SkinConfig()->Hash())) << bot->SkinConfig()->Hash();
    }
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << "level start: " << log.lines.front();
    log.lines.clear();

    // The round runs out; what the bonus-time offer logs belongs to the level's end.
    ASSERT_TRUE(StepUntil([] { return testsupport::FindInActiveScene<BonusTimePopup>() != nullptr; }, 1500));
    // Drops what was logged during the round and by the offer, leaving the last check to the duel
    // alone.
    log.lines.clear();
    ASSERT_TRUE(testsupport::LevelRoadSteps::CloseTheOfferAndEnterTheDuel());
    BossFightSnake* local = FindRoot<BossFightManager>()->LocalSnake();
    ASSERT_NE(local, nullptr);
    ASSERT_TRUE(StepUntil([&] { return testsupport::LevelRoadSteps::ModelsShown(*local); }, 200)) << "the duel's models never arrived";
    ASSERT_NE(local->bodyParts.front()->SkinConfig(), nullptr);
    EXPECT_EQ(local->bodyParts.front()->SkinConfig()->Hash(), hash);
    EXPECT_TRUE(log.lines.empty()) << "duel start: " << log.lines.front();
}

// The names go to GoogleTest unchanged, so they must hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Skins, LevelStartRoadTest,
                         ::testing::Values(StartCase{"TheDefaultSkin", 0}, StartCase{"ABoughtSkin", 2}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

} // namespace
