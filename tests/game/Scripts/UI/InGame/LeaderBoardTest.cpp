/*
 * Checks the ranking board of a round against real snakes fed to chosen scores. Arena puts the
 * player and the bots in the round, then a test either calls Rebuild itself or lets Run step the
 * game and fire the updater the board was injected with. Rows turns the container's children back
 * into short strings, so one comparison covers order, rank, score, the player's row and hidden
 * rows. Arena has to come before the first rebuild or tick, since the board ranks the snakes it
 * finds there.
 */
#include "game/Scripts/Core/Gameplay/SnakeFixture.h"

#include "game/Components/Updater/IUpdater.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/UI/InGame/InGameHud.h"
#include "game/Scripts/UI/InGame/LeaderBoard.h"
#include "game/Scripts/UI/InGame/LeaderBoardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// The round's updater, ticked by the test.
class ManualUpdater : public IUpdater {
public:
    // Handed out by reference, so whatever subscribes here sits in the very list that Run invokes.
    UpdateCallbackList& OnUpdate() override { return ticks; }
    void SetState(bool) override {}
    UpdateCallbackList ticks;
};

// A board of the default four rows over the player and up to seven bots of chosen scores.
class LeaderBoardTest : public snaketest::SnakeFixture {
protected:
    void Bind(engine::DiContainer& container) override {
        spawnerConfig->botSnakePoolSize = 8;
        container.Bind<IUpdater>().WithId(UpdaterType::OnlyRound).FromInstance(&updater);
    }

    void SetUp() override {
        SnakeFixture::SetUp();
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("LeaderBoard");
        // The templates, the container and the width range are set before Inject, so injection
        // meets a fully configured board.
        board = root->AddComponent<LeaderBoard>();
        board->botItemTemplate = InGameHud::BOT_ROW_PREFAB;
        board->localPlayerItemTemplate = InGameHud::PLAYER_ROW_PREFAB;
        board->leaderBoardItemContainer = static_cast<engine::RectTransform*>(root->transform());
        board->itemWidthRange = {300.0f, 240.0f};
        container.Inject(board);
    }

    // The player with `playerScore` eaten and one bot per entry of `botScores`.
    void Arena(float playerScore, const std::vector<float>& botScores) {
        snakes.local = Spawn(PlayerType::LocalPlayer);
        FeedTo(snakes.local, playerScore);
        for (float score : botScores) {
            // The size is read before the push, so bots stand at x = 30, 60, 90 and so on, never
            // on top of each other.
            SnakeController* bot = Spawn(PlayerType::Bot, {static_cast<float>(snakes.bots.size() + 1) * 30.0f, 0.0f, 0.0f});
            ASSERT_NE(bot, nullptr);
            FeedTo(bot, score);
            snakes.bots.push_back(bot);
        }
    }

    // Each row from the top of the container: "<rank> <score>", "P" for the player's row, "-" when off.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        engine::Transform* container = board->leaderBoardItemContainer.Get();
        for (std::size_t i = 0; i < container->childCount(); ++i) {
            auto* row = container->GetChild(i)->gameObject()->GetComponent<LeaderBoardItem>();
            if (!row->gameObject()->activeSelf()) {
                rows.push_back("-");
                continue;
            }
            rows.push_back((row == board->LocalPlayerItem() ? "P " : "") + row->playerRankText.Get()->text() + " " + row->playerScoreText.Get()->text());
        }
        return rows;
    }

    // Goes through the board's own ScoreOf, because the number shown need not equal the amount
    // fed.
    static std::string Score(const SnakeController* snake) { return std::to_string(LeaderBoard::ScoreOf(*snake)); }

    // Ticks the round updater over `seconds` of frames.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a float quotient just under a whole number
        // does not lose one. The updater fires after each step and therefore sees that frame's
        // state.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) {
            Step();
            updater.ticks.Invoke();
        }
    }

    ManualUpdater updater;
    LeaderBoard* board = nullptr;
};

// The bot with 10 would be fourth, yet its row stays off: a player ranked second gets only the
// neighbours above and below.
TEST_F(LeaderBoardTest, APlayerInSecondPlaceSeesThreeRowsWithTheirOwnInTheMiddle) {
    Arena(50.0f, {80.0f, 20.0f, 10.0f});
    board->Rebuild();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1st " + Score(snakes.bots[0]), "P 2nd " + Score(snakes.local), "3rd " + Score(snakes.bots[1]), "-"}));
    const auto& rows = board->Items();
    EXPECT_FLOAT_EQ(rows[0].Get()->rect.Get()->sizeDelta().x, 300.0f);
    // Widths run evenly from 300 to 240 over four rows, a step of 60 / 3 = 20, so the second row
    // is 280.
    EXPECT_FLOAT_EQ(rows[1].Get()->rect.Get()->sizeDelta().x, 280.0f);
    EXPECT_TRUE(rows[0].Get()->crown.Get()->activeSelf());
    EXPECT_FALSE(rows[1].Get()->crown.Get()->activeSelf());
}

TEST_F(LeaderBoardTest, EqualScoresKeepThePlayerAboveTheBot) {
    Arena(40.0f, {40.0f, 40.0f});
    board->Rebuild();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P 1st " + Score(snakes.local), "2nd " + Score(snakes.bots[0]), "3rd " + Score(snakes.bots[1]), "-"}));
}

TEST_F(LeaderBoardTest, APlayerOutsideTheLeadersGetsAPlausibleRankThatDriftsWithinFourToTwenty) {
    // A fixed seed makes the drift of the rank the same on every run.
    engine::Random::InitState(7);
    Arena(5.0f, {90.0f, 80.0f, 70.0f, 60.0f, 50.0f});
    board->Rebuild();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1st " + Score(snakes.bots[0]), "2nd " + Score(snakes.bots[1]), "3rd " + Score(snakes.bots[2]),
                                                "P 4th " + Score(snakes.local)}));
    int previous = board->LocalPlayerItem()->GetRank();
    bool moved = false;
    for (int i = 0; i < 300; ++i) {
        board->Rebuild();
        const int rank = board->LocalPlayerItem()->GetRank();
        ASSERT_GE(rank, 4);
        ASSERT_LE(rank, 20);
        // A rank that lands on either bound skips the step check; only the range check applies to
        // it.
        if (rank != 4 && rank != 20) {
            ASSERT_TRUE(rank - previous >= -1 && rank - previous <= 2) << previous << " -> " << rank;
        }
        // Without this a rank stuck at 4 would pass every check in the loop.
        moved = moved || rank != previous;
        previous = rank;
    }
    EXPECT_TRUE(moved);
}

// Elapsed time after each Run is about 0.9, 1.05, 1.08, 1.18, 1.78 and 2.03 seconds. The sorts
// fall at 1 and 2 seconds and the score refreshes at each tenth, so the food given at 1.05 shows
// after 1.1 but changes the order only after 2.
TEST_F(LeaderBoardTest, TheRoundUpdaterRefreshesThePlayersScoreTenTimesASecondAndTheOrderOnce) {
    Arena(30.0f, {60.0f});
    Run(0.9f);
    EXPECT_TRUE(board->Items().empty()) << "the first sort comes one interval into the game's time";
    Run(0.15f);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"1st " + Score(snakes.bots[0]), "P 2nd " + Score(snakes.local), "-", "-"}));
    // Taken as text before the feeding, because Score reads the live snake.
    const std::string before = Score(snakes.local);
    FeedTo(snakes.local, 100.0f);
    Run(0.03f);
    EXPECT_EQ(Rows()[1], "P 2nd " + before);
    Run(0.1f);
    EXPECT_EQ(Rows()[1], "P 2nd " + Score(snakes.local)) << "the score is refreshed, the order waits";
    Run(0.6f);
    EXPECT_EQ(Rows()[0], "1st " + Score(snakes.bots[0]));
    Run(0.25f);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"P 1st " + Score(snakes.local), "2nd " + Score(snakes.bots[0]), "-", "-"}));
}

TEST_F(LeaderBoardTest, WithoutTheRoundTicksTheBoardStandsStill) {
    Arena(30.0f, {60.0f});
    // Step alone moves the game on without invoking the updater's list, which is what Run adds.
    Step(200);
    EXPECT_TRUE(board->Items().empty());
}

} // namespace
