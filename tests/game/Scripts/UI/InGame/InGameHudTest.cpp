/*
 * Checks when the in-game screen fills its boosters row: empty once built, one item per configured
 * booster after the first showing, and the very same items after a revive. The screen comes from
 * the game's own setup code and is shown by entering the config's states. SetUp must therefore
 * make the bindings before it builds the screen.
 */
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Scripts/UI/ScreenUnitFixture.h"

#include "game/Components/GameLoop/TimerVariable.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Core/Gameplay/Boosters/SnakeBoosterConfig.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/InGame/BoosterItem.h"
#include "game/Scripts/UI/InGame/BoostersView.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/InGame/LeaderBoard.h"

#include "engine/core/GameObject.h"

#include <vector>

using namespace game;

namespace {

// The in-game screen as the level scene builds it, with the game's booster collection.
class InGameHudTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        boosters = engine::AssetRegistry::Load<BoostersCollection>("Gameplay/Snake/Boosters/BoostersCollection");
        // A fatal failure here ends SetUp, and the test body is then skipped, so no test runs
        // without the collection.
        ASSERT_NE(boosters, nullptr);
        container.Bind<BoostersCollection>().FromInstance(boosters);
        container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(config->locations);
        config->timerVariable->SetValue(60.0f);
        screen = Build<InGameScreen>(&GameScreensSetup::BuildInGameScreen);
    }

    // Returns plain pointers in row order, so comparing two results checks both the identity and
    // the order of the items.
    std::vector<BoosterItem*> Items() const {
        std::vector<BoosterItem*> items;
        for (const auto& item : screen->boostersView.Get()->Boosters()) items.push_back(item.Get());
        return items;
    }

    BoostersCollection* boosters = nullptr;
    InGameScreen* screen = nullptr;
};

TEST_F(InGameHudTest, TheFirstShowingBuildsTheBoostersRowAndARevivedShowingKeepsIt) {
    ASSERT_NE(screen->boostersView.Get(), nullptr);
    EXPECT_NE(screen->gameObject()->GetComponentInChildren<LeaderBoard>(), nullptr);
    EXPECT_TRUE(screen->boostersView.Get()->Boosters().empty()) << "built when the level shows, not before";
    ShowThrough(config->levelState, screen);
    const std::vector<BoosterItem*> first = Items();
    ASSERT_EQ(first.size(), boosters->boosters.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->BoosterConfig(), boosters->boosters[i]);

    // Entering the revive state leaves the level state, and the second gives the screens time to
    // change. The next showing is thus a real second one, and a rebuilt row would no longer match
    // the first pointers.
    config->reviveState->Enter();
    StepSeconds(1.0f);
    ShowThrough(config->levelState, screen);
    EXPECT_EQ(Items(), first);
}

} // namespace
