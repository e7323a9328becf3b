/*
 * Boots the lobby with a start level already stored and checks that the label on the lobby's snake
 * shows it and follows a further upgrade, then checks the label's tilt and the lobby's frame rate.
 * The stored value has to be written before the boot, as the label is expected to show it on
 * arrival.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Lobby/LobbySnakeUI.h"

#include "engine/core/Application.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/StoredSettings.h"

using namespace game;

namespace {

class LobbySnakeLabelRoadTest : public screenstest::ScreensFixture {
protected:
    // Goes through the roots of each loaded scene, not just the active one, and returns the first
    // label found, or null.
    static LobbySnakeUI* Label() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (auto* label = root->GetComponentInChildren<LobbySnakeUI>(true)) return label;
            }
        }
        return nullptr;
    }
};

// The lobby snake carries the start level bought in the lobby, and the lobby runs at its frame rate.
TEST_F(LobbySnakeLabelRoadTest, TheLobbySnakesLabelFollowsTheStartLevelUpgrade) {
    engine::StoredSettings::SetString("upgrade_level", R"({"level": 3})");
    ASSERT_NE(BootToMainMenu<LobbyScreen>(), nullptr);
    LobbySnakeUI* label = Label();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->levelText->text(), "Lv3");
    engine::AssetRegistry::Load<UpgradeVariable>("Components/SimpleUpgrades/LevelUpgrade")->Upgrade(true);
    // No frame is stepped after the upgrade, so the text has to change from Lv3 to Lv4 within the
    // call itself.
    EXPECT_EQ(label->levelText->text(), "Lv4");
    Step();
    EXPECT_NEAR(label->uiObject->eulerAngles().x, LobbySnakeUI::LABEL_PITCH, 0.01f);
    EXPECT_EQ(engine::Application::targetFrameRate(), LobbyScreen::TARGET_FRAME_RATE);
}

} // namespace
