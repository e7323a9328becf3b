/*
 * Boots the game from its first scene to the main menu, once with the debug console's local
 * setting stored and once without, and checks that the on-screen log exists only in the first
 * case. There it also logs a warning and reads it back from the overlay's label.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"
#include "game/support/InGameConsoleTestAccess.h"

#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"

namespace screenstest {
namespace {

class InGameConsoleRoadTest : public ScreensFixture, public ::testing::WithParamInterface<bool> {};

// The on-screen log is in the persistent scene of a device set up for the debug console, and in no
// scene of any other.
TEST_P(InGameConsoleRoadTest, TheLogOverlayComesOnlyWithTheLocalSetting) {
    const bool allowed = GetParam();
    // Stored before the scene loads, so start-up already finds it.
    if (allowed) engine::StoredSettings::SetInt(game::DebugConsoleLauncher::LOCAL_SETTING, 1);
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 3000));
    game::InGameConsole* console = FindRoot<game::InGameConsole>();
    ASSERT_EQ(console != nullptr, allowed);
    if (!allowed) return;
    EXPECT_EQ(console->gameObject()->scene()->name(), "PersistentScene");
    engine::Log::Warning("[Probe] <b>seen</b>");
    Step();
    // The angle brackets arrive escaped, so tags inside a message show as plain text instead of
    // styling the label.
    EXPECT_NE(game::InGameConsoleTestAccess::Label(*console)->text().find("[Probe] &lt;b&gt;seen&lt;/b&gt;"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, InGameConsoleRoadTest, ::testing::Bool(), [](const auto& info) { return info.param ? "Allowed" : "NotAllowed"; });

} // namespace
} // namespace screenstest
