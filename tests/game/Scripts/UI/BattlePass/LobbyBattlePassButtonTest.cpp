/*
 * Checks when the lobby shows its battle-pass button and the badge on it, and that a click opens
 * the popup without a skin. The button depends on the first threshold being reached, the badge on
 * a reached reward still waiting.
 */
#include "BattlePassScreensFixture.h"

#include "game/Components/BattlePass/PassTrackConfig.h"
#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopupEvent.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

class LobbyBattlePassButtonTest : public screenstest::BattlePassScreensFixture {
protected:
    void SetUp() override {
        BattlePassScreensFixture::SetUp();
        // Bound before the lobby screen is built, so the location lookup is ready for it.
        container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(config->locations);
        screen = Build<LobbyScreen>(&GameScreensSetup::BuildLobbyScreen);
    }
    LobbyScreen* screen = nullptr;
};

TEST_F(LobbyBattlePassButtonTest, TheButtonAppearsFromTheFirstTierAndItsBadgeWhileARewardWaits) {
    struct Case {
        int points;
        bool claimFirstTier;
        bool button;
        bool badge;
    };
    const int first = tiers->requiredPoints[0];
    // The cases share one pass, and a claim is not undone, so the claiming case has to stay last.
    // One point below the threshold still hides the button.
    for (const Case& c : {Case{0, false, false, false}, Case{first - 1, false, false, false}, Case{first, false, true, true}, Case{first, true, true, false}}) {
        SetPoints(c.points);
        if (c.claimFirstTier) {
            // The first tier is claimed on each track; one left unclaimed could keep the badge on.
            for (PassTrackConfig* track : tiers->tracks) track->GetTierRewardsConfig(0)->SetClaimed(true);
        }
        // Leaves the menu state first, so the lobby is shown anew and picks up the changed points.
        config->levelState->Enter();
        StepSeconds(0.6f);
        ShowThrough(config->mainMenuState, screen);
        EXPECT_EQ(screen->battlePassButtonObject->activeSelf(), c.button) << c.points;
        EXPECT_EQ(screen->battlePassButtonNotifier->activeSelf(), c.badge) << c.points;
    }
    int opened = 0;
    passConfig->battlePassPopupEvent->Subscribe([&](BattlePassPopupData data) {
        ++opened;
        EXPECT_EQ(data.snakeSkinConfig, nullptr);
    });
    ClickThrough(screen->battlePassButton.Get());
    EXPECT_EQ(opened, 1);
}

} // namespace
