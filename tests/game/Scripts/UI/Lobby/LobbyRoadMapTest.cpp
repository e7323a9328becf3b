/*
 * Walks the lobby's road map through its outcomes: boss score reached, one point short of it,
 * everything already claimed, no popup to claim through, and a claim followed by a second visit.
 * Each test sets a best score, enters the main menu state and lets the screen decide whether to
 * open the popup or complete the location. Results are read from the coins, the stored progression
 * and the config's location, round and best score. Payment runs through a second container holding
 * the shipped reward handler, which must exist before anything is claimed.
 */
#include "../ScreenUnitFixture.h"

#include "game/Components/Rewards/RewardsInstaller.h"
#include "game/Modules/UIModule/Scripts/Components/FakeAds.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"
#include "game/Scripts/Core/Boss/BossConfig.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/RoadMap/RoadMapItem.h"
#include "game/Scripts/UI/RoadMap/RoadMapSetup.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/signals/Variable.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// The lobby screen with its road map and rewarding popup over the shipped locations, rewards paid
// by the shipped reward handler.
class LobbyRoadMapTest : public screenstest::ScreenUnitFixture {
protected:
    void SetUp() override {
        ScreenUnitFixture::SetUp();
        fakeads::Install(std::make_shared<fakeads::Banner>(), std::make_shared<fakeads::Rewarded>());
        auto* installer = engine::AssetRegistry::Load<RewardsInstaller>(std::string(RewardsInstaller::DEFAULT_PATH));
        // Shop data is loaded before the installer runs, and the non-lazy bindings are resolved at
        // once, so the reward handler is live without anyone asking for it.
        installer->shopData->Load();
        rewards = std::make_unique<engine::DiContainer>();
        rewards->Install(*installer);
        rewards->ResolveNonLazy();
        // Bound before the lobby is built, as are the starting location and round.
        container.Bind<IGetLocationConfig>().To<LocationCollection>().FromInstance(config->locations);
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        config->currentLocationIndex->SetValue(0);
        config->roundCounter->SetValue(3);
        meadow = config->locations->GetLocation(0);
        // The tests count on five entries: indices up to 4 and the expected claimed lists depend
        // on it.
        ASSERT_EQ(meadow->locationRewards.size(), 5u);
        screen = Build<LobbyScreen>(&GameScreensSetup::BuildLobbyScreen);
        popup = Build<RoadmapRewardingPopup>([](const GameScreensConfig&) { return RoadMapSetup::BuildRewardingPopup(); });
        ASSERT_NE(screen->roadMap.Get(), nullptr);
        ASSERT_NE(screen->locationProgress, nullptr);
    }

    void TearDown() override {
        // The reward container goes first, while the fixture's own objects still exist.
        rewards.reset();
        ScreenUnitFixture::TearDown();
    }

    // Tells whether the popup reacts to input, not whether it is visible; tests that need it fully
    // gone wait for an alpha of zero.
    bool PopupOpen() const { return popup->canvasGroup()->interactable(); }
    // Waits for the popup, lets every chest open and presses claim.
    void ClaimThroughThePopup() {
        ASSERT_TRUE(StepUntil([this] { return PopupOpen(); }, 200));
        EXPECT_FALSE(screen->canvasGroup()->interactable()) << "the lobby does not react while the popup is open";
        // The claim button counts as ready only at its full scale of 1, so the press does not come
        // too early.
        ASSERT_TRUE(StepUntil([this] { return popup->claimButtonObject->localScale().x == 1.0f; }, 300));
        ClickThrough(popup->claimButton.Get());
    }
    // Holds, per location, the index of the last claimed entry: {4} means all five of the first
    // location, {3} the first four. Text that is missing or malformed throws and fails the test.
    static std::vector<int> StoredProgression() {
        const std::string text = engine::StoredSettings::GetString("location_rewards_progression");
        return nlohmann::json::parse(text).at("progression").get<std::vector<int>>();
    }
    // Counts the entries whose level is at or below `best`; each comparison adds 0 or 1.
    int Reached(int best) const {
        int reached = 0;
        for (const auto& entry : meadow->locationRewards) reached += entry.level <= best;
        return reached;
    }
    // Sums only coins, over `count` entries starting at index `first`; other currencies add
    // nothing. CoinsOf(0, 4) covers indices 0 to 3. The range must lie inside the location's list,
    // as the index is not checked.
    int CoinsOf(int first, int count) const {
        int sum = 0;
        for (int i = first; i < first + count; ++i) {
            for (const auto& reward : meadow->locationRewards[static_cast<std::size_t>(i)].currencyRewards) sum += reward->Currency == coins ? reward->Amount : 0;
        }
        return sum;
    }

    std::unique_ptr<engine::DiContainer> rewards;
    Currency* coins = nullptr;
    LocationConfig* meadow = nullptr;
    LobbyScreen* screen = nullptr;
    RoadmapRewardingPopup* popup = nullptr;
};

TEST_F(LobbyRoadMapTest, TheBossScoreOpensThePopupByItselfAndItsClaimMovesThePlayerToTheNextLocation) {
    const int boss = meadow->bossConfig->nutritionScore;
    config->bestScoreVariable->SetValue(boss);
    // Kept so that the checks compare the gain and do not depend on the starting balance.
    const int before = coins->Value().Coins;
    config->mainMenuState->Enter();
    Step();
    EXPECT_EQ(screen->roadMap->locationNameText->text(), "1. " + meadow->locationName);
    EXPECT_EQ(screen->roadMap->achievableRewards().size(), 5u);
    ClaimThroughThePopup();
    EXPECT_EQ(coins->Value().Coins, before + CoinsOf(0, 5));
    EXPECT_EQ(StoredProgression(), (std::vector<int>{4}));
    // Completing the location moves the index from 0 to 1, puts the round back from 3 to 1 and
    // clears the best score.
    EXPECT_EQ(config->currentLocationIndex->Value(), 1);
    EXPECT_EQ(config->roundCounter->Value(), 1);
    EXPECT_EQ(config->bestScoreVariable->Value(), 0);
    EXPECT_TRUE(screen->canvasGroup()->interactable());
    // The road map now shows the next location, nothing of it claimed.
    RoadMap* roadMap = screen->roadMap.Get();
    const LocationConfig* dunes = config->locations->GetLocation(1);
    EXPECT_EQ(roadMap->locationNameText->text(), "2. " + dunes->locationName);
    EXPECT_EQ(roadMap->bestResultText->text(), "BEST RESULT : LVL 0");
    ASSERT_EQ(roadMap->currentItems().size(), dunes->locationRewards.size());
    for (const auto& item : roadMap->currentItems()) {
        // A place in the strip can be empty, so it is tested before use.
        if (item.Get()) {
            EXPECT_FALSE(item->IsReceived());
        }
    }
    EXPECT_FALSE(roadMap->CanOpen());
    ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->alpha() == 0.0f; }, 100));
    // Two more frames after the fade show that the popup does not open again for the new location.
    Step(2);
    EXPECT_FALSE(PopupOpen());
}

TEST_F(LobbyRoadMapTest, BelowTheBossTheClaimButtonPaysTheReachedEntriesAndTheLocationStays) {
    // One point short leaves out exactly the last entry, so four of the five are reached.
    const int best = meadow->bossConfig->nutritionScore - 1;
    ASSERT_EQ(Reached(best), 4);
    config->bestScoreVariable->SetValue(best);
    const int before = coins->Value().Coins;
    ShowThrough(config->mainMenuState, screen);
    // Gives the popup a full second in which it could open by itself, so the check after it means
    // something.
    StepSeconds(1.0f);
    EXPECT_FALSE(PopupOpen()) << "one point short of the boss opens nothing by itself";
    RoadMap* roadMap = screen->roadMap.Get();
    ASSERT_TRUE(roadMap->CanOpen());
    // The claim button's look tells whether anything waits: coloured, or grey with a lock.
    auto face = [roadMap] { return roadMap->claimButton->targetGraphic()->color(); };
    EXPECT_EQ(face(), roadMap->claimableColor);
    EXPECT_FALSE(roadMap->nothingToClaimObject->activeSelf());
    ClickThrough(roadMap->claimButton.Get());
    ClaimThroughThePopup();
    EXPECT_EQ(coins->Value().Coins, before + CoinsOf(0, 4));
    EXPECT_EQ(StoredProgression(), (std::vector<int>{3}));
    EXPECT_EQ(config->currentLocationIndex->Value(), 0);
    EXPECT_EQ(config->roundCounter->Value(), 3);
    EXPECT_EQ(config->bestScoreVariable->Value(), best);
    std::vector<bool> claimed;
    // An empty place counts as not claimed, which keeps the list in step with the entries.
    for (const auto& item : roadMap->currentItems()) claimed.push_back(item.Get() && item->IsReceived());
    EXPECT_EQ(claimed, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(roadMap->CanOpen());
    EXPECT_EQ(face(), roadMap->nothingToClaimColor);
    // If both colours were the same, the two checks of the button's face would prove nothing.
    EXPECT_NE(roadMap->nothingToClaimColor, roadMap->claimableColor);
    EXPECT_TRUE(roadMap->nothingToClaimObject->activeSelf());
    // The rebuilt strip is back in place and a press opens nothing.
    EXPECT_FLOAT_EQ(roadMap->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    // Waits until the old popup has faded, so the next press tests a new opening and not the
    // remains of the last one.
    ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->alpha() == 0.0f; }, 100));
    ClickThrough(roadMap->claimButton.Get());
    StepSeconds(1.0f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(screen->canvasGroup()->interactable());
}

TEST_F(LobbyRoadMapTest, AtTheBossWithEverythingClaimedTheLocationCompletesWithoutAPopup) {
    // Marks index 4, the last entry of location 0, as claimed beforehand, leaving nothing to pay.
    // The score 10 above the boss shows that passing the mark counts like meeting it.
    screen->locationProgress->SetProgressionIndex(0, 4);
    config->bestScoreVariable->SetValue(meadow->bossConfig->nutritionScore + 10);
    const int before = coins->Value().Coins;
    ShowThrough(config->mainMenuState, screen);
    StepSeconds(1.5f);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(screen->canvasGroup()->interactable());
    EXPECT_EQ(coins->Value().Coins, before) << "nothing is paid twice";
    EXPECT_EQ(config->currentLocationIndex->Value(), 1);
    EXPECT_EQ(config->roundCounter->Value(), 1);
    EXPECT_EQ(config->bestScoreVariable->Value(), 0);
    EXPECT_EQ(screen->roadMap->locationNameText->text(), "2. " + config->locations->GetLocation(1)->locationName);
    EXPECT_FALSE(screen->roadMap->CanOpen());
}

TEST_F(LobbyRoadMapTest, WithoutARewardingPopupTheLobbyStaysUsableAndSaysWhy) {
    engine::GameObject::Destroy(popup->gameObject());
    Step();
    config->bestScoreVariable->SetValue(meadow->bossConfig->nutritionScore);
    // Capturing starts before the showing, since the warning is logged during it.
    testsupport::LogCapture warnings;
    ShowThrough(config->mainMenuState, screen);
    StepSeconds(1.0f);
    EXPECT_TRUE(screen->canvasGroup()->interactable());
    EXPECT_TRUE(warnings.Has({"[RoadMap]", "No rewarding popup"}));
    // The boss score is reached, yet the location stays: with rewards unclaimed it does not
    // complete.
    EXPECT_EQ(config->currentLocationIndex->Value(), 0);
}

TEST_F(LobbyRoadMapTest, TheClaimedEntriesLastIntoTheNextShowing) {
    config->bestScoreVariable->SetValue(130);
    ASSERT_EQ(Reached(130), 2);
    ShowThrough(config->mainMenuState, screen);
    ClickThrough(screen->roadMap->claimButton.Get());
    ClaimThroughThePopup();
    ASSERT_TRUE(StepUntil([this] { return popup->canvasGroup()->alpha() == 0.0f; }, 100));
    config->levelState->Enter();
    Step(40);
    // At 130 the first two entries were claimed; 190 adds one more. The list must hold just index
    // 2, so the claimed ones have not come back after the visit to the level.
    config->bestScoreVariable->SetValue(190);
    ShowThrough(config->mainMenuState, screen);
    // The list holds pointers, so this compares identity with the location's own entry, not equal
    // contents.
    EXPECT_EQ(screen->roadMap->achievableRewards(), (LocationRewardList{&meadow->locationRewards[2]}));
}

} // namespace
