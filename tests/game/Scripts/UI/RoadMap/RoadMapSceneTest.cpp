/*
 * Plays the path from program start to a claimed boss reward through the loaded scenes, with input
 * by mouse click. The stored score is written before the first scene loads, and after that the
 * test waits for each screen it needs, since popups and buttons become usable only after some
 * frames. The outcome is read from the coins, the stored settings and the lobby.
 */
#include "../ScreensFixture.h"

#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/RoadMap/RoadMap.h"
#include "game/Scripts/UI/RoadMap/RoadmapRewardingPopup.h"

#include "engine/signals/Variable.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace {

class RoadMapSceneTest : public screenstest::ScreensFixture {};

// A player who came back with the first boss's score finds the lobby's rewarding popup open, claims
// with the mouse and is on the second location, with the claim kept in the stored settings.
TEST_F(RoadMapSceneTest, TheBossScoreInTheLobbyOpensThePopupWhoseClaimPaysAndMovesOn) {
    // 300 is enough to open the popup, and it has to be stored before Bootstrap loads.
    engine::StoredSettings::SetInt("best_result", 300);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
    CloseStartUpOffer();
    RoadmapRewardingPopup* popup = nullptr;
    ASSERT_TRUE(StepUntil([&popup] {
        popup = FindRoot<RoadmapRewardingPopup>();
        return popup && popup->canvasGroup() && popup->canvasGroup()->interactable();
    }, 400));
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    const int before = coins->Value().Coins;
    // The claim button is clicked only once it has reached full size.
    ASSERT_TRUE(StepUntil([popup] { return popup->claimButtonObject->localScale().x == 1.0f; }, 300));
    ClickOn(popup->claimButton.Get());
    EXPECT_EQ(coins->Value().Coins, before + 1000);
    const auto stored = nlohmann::json::parse(engine::StoredSettings::GetString("location_rewards_progression"));
    // One location has progress, and 4 is the zero-based index of its last claimed entry, the
    // fifth.
    EXPECT_EQ(stored.at("progression"), nlohmann::json::array({4}));
    LobbyScreen* lobby = FindRoot<LobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(StepUntil([lobby] { return lobby->canvasGroup()->interactable(); }, 100));
    EXPECT_EQ(lobby->currentLocationIndex->Value(), 1);
    EXPECT_EQ(lobby->roadMap->locationNameText->text(), "2. Dunes");
    EXPECT_EQ(engine::StoredSettings::GetInt("best_result"), 0);
}

} // namespace
