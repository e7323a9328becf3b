/*
 * Builds the game's lobby and result screens from the real assets folder, draws one offscreen
 * frame of each and checks a few pixels for button colours. SetUp points storage and assets at
 * their folders, registers the types and loads the config; each test then hands a builder function
 * to Draw, which builds, enters and fades in the screen before the capture. The registries filled
 * on the way outlive a test, so TearDown empties them. Sample points are window pixels counted
 * from the bottom-left.
 */
#include "RenderTestSupport.h"

#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/PrefabTestAccess.h"
#include "engine/support/SceneManagerTestAccess.h"
#include "engine/support/StoredSettingsTestAccess.h"
#include "engine/support/TestFolders.h"

#include "game/GameSetup.h"
#include "game/Scripts/UI/GameScreensConfig.h"
#include "game/Scripts/UI/GameScreensSetup.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/support/ShopDataTestAccess.h"
#include "game/support/WexoToolKitTestAccess.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/signals/SignalAssetTypes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"

#include <functional>

namespace {

// The game's screens as the player sees them: a 640 x 360 window, half the screens' reference size.
class GameScreensRenderTest : public rendertest::OffscreenFixture {
protected:
    int Width() const override { return 640; }
    int Height() const override { return 360; }

    void SetUp() override {
        OffscreenFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so without this check the
        // rest would run with no GL context.
        if (IsSkipped()) return;
        engine::DataFolder::Set(data.path());
        engine::StoredSettingsTestAccess::Forget();
        // The root and the registrations come before the load, so the config path is looked up
        // with everything in place.
        engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
        engine::RegisterSignalAssetTypes();
        game::RegisterGame();
        config = engine::AssetRegistry::Load<game::GameScreensConfig>(game::GameScreensSetup::CONFIG_PATH);
        ASSERT_NE(config, nullptr);
    }

    void TearDown() override {
        // Runs even when SetUp skipped. Pending layout work goes before the world's objects, and
        // the prefabs and assets go after them.
        engine::LayoutRebuilder::Clear();
        OffscreenFixture::TearDown();
        engine::SceneManagerTestAccess::ClearRegistrations();
        engine::PrefabTestAccess::Clear();
        engine::AssetRegistryTestAccess::Clear();
        game::WexoToolKitTestAccess::Reset();
        game::ShopDataTestAccess::Forget();
    }

    // Builds the screen, shows it at once (as at the end of its fade-in) and draws the frame.
    template <typename T>
    rendertest::Screenshot Draw(const std::function<T*(const game::GameScreensConfig&)>& build) {
        T* screen = nullptr;
        {
            // Objects wake when this scope closes, so the whole screen is built before any of it
            // starts.
            engine::World::ConstructionScope scope;
            screen = build(*config);
        }
        screen->OnStateEnter();
        // Jumping the fade to its end saves stepping frames; at alpha 1 the sampled colours are
        // not mixed with what lies behind.
        screen->showTween()->Complete();
        EXPECT_EQ(screen->canvasGroup()->alpha(), 1.0f);
        engine::Canvas::UpdateCanvases();
        return DrawAndCapture();
    }

    // The green of the screens' main buttons: far more green than red or blue.
    static bool Green(const rendertest::Pixel& p) { return p[1] > 60 && p[1] > p[0] + 30 && p[1] > p[2] + 30; }

    testsupport::TempFolder data;
    game::GameScreensConfig* config = nullptr;
};

TEST_F(GameScreensRenderTest, TheLobbyDrawsItsPlayButtonAtTheBottomRightOfTheUpgrades) {
    // The type is spelled out because it cannot be deduced from a function address through
    // std::function.
    const rendertest::Screenshot shot = Draw<game::LobbyScreen>(&game::GameScreensSetup::BuildLobbyScreen);
    ASSERT_EQ(shot.width, 640);
    // 60 pixels left of the button's middle avoids the label: x 369, y 31 from the bottom, which
    // is image row 328.
    EXPECT_TRUE(Green(shot.AtScreen(429 - 60, 31))) << "the play button, left of its label";
    EXPECT_FALSE(Green(shot.AtScreen(429, 150))) << "above the buttons there is no button";
    EXPECT_FALSE(Green(shot.AtScreen(160, 31))) << "left of the buttons there is no button";
}

TEST_F(GameScreensRenderTest, TheResultScreenDrawsTheWheelsClaimButtonAboveItsDeclineButton) {
    const rendertest::Screenshot shot = Draw<game::ResultScreen>(&game::GameScreensSetup::BuildResultScreen);
    ASSERT_EQ(shot.width, 640);
    EXPECT_TRUE(Green(shot.AtScreen(320 - 60, 118))) << "the wheel's claim button, left of its label";
    EXPECT_FALSE(Green(shot.AtScreen(320 - 50, 71))) << "the grey decline button at the bottom of the panel";
    // Not being green would also hold for an empty panel, so the button's red channel is compared
    // with the panel 50 pixels further left.
    EXPECT_GT(shot.AtScreen(320 - 50, 71)[0], shot.AtScreen(320 - 100, 71)[0] + 20) << "the decline button is lighter than the panel beside it";
    EXPECT_FALSE(Green(shot.AtScreen(320, 300))) << "the panel's title row";
}

} // namespace
