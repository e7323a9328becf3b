/*
 * Damages one asset file in a private copy of the game's assets, boots the game on that copy and
 * checks how it copes. The fixture's SetUp makes the copy, applies the damage and only then starts
 * the engine and points the asset registry at the copy. The parameterised test starts a level
 * twice with an asset the level needs, expecting one error line and a return to the lobby each
 * time. The last test damages the loading screen's configuration instead, where the boot itself
 * must succeed.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Scene.h"
#include "engine/support/TestFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

using namespace game;

namespace {

namespace fs = std::filesystem;

// The asset is a path below the assets folder without its extension, since SetUp appends ".json"
// and the test looks the same string up in the registry. Both pointers are copied but not the
// text, so they must point at strings that outlive the test, such as literals.
struct Damage {
    const char* asset;
    const char* mutation; // "deleted", "truncated" or "an empty object"
};

// How a case reads in the test's name and failures.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.asset << " " << damage.mutation; }

std::string ReadText(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

// The whole game on a copy of its assets with one of them damaged.
class DamagedAssetFixture : public screenstest::ScreensFixture {
protected:
    explicit DamagedAssetFixture(Damage damage) : _damage(damage) {}

    void SetUp() override {
        fs::copy(COILFRAY_ASSETS_DIR, assets(), fs::copy_options::recursive);
        const fs::path file = assets() / (std::string(_damage.asset) + ".json");
        // A mistyped or moved asset stops the case here; otherwise "an empty object" would create
        // a new file and damage nothing.
        ASSERT_TRUE(fs::exists(file)) << file;
        const std::string mutation = _damage.mutation;
        if (mutation == "deleted") {
            fs::remove(file);
        } else {
            // The text is read before the file is opened for writing, because opening with trunc
            // empties it. "truncated" keeps the first half of the bytes, so 1001 bytes become 500;
            // any mutation other than the two named writes "{}".
            const std::string text = ReadText(file);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << (mutation == "truncated" ? text.substr(0, text.size() / 2) : std::string("{}"));
        }
        ScreensFixture::SetUp();
        // Nothing has been read yet: the game runs on the damaged copy.
        engine::AssetRegistry::SetRoot(assets());
    }
    fs::path assets() const { return copy.path() / "assets"; }

    testsupport::TempFolder copy;

private:
    Damage _damage;
};

// A level whose own assets are damaged: the player presses PLAY in the lobby and comes back to it.
class LevelAssetDamageRoadTest : public DamagedAssetFixture, public ::testing::WithParamInterface<Damage> {
protected:
    // GetParam is static and gtest sets the parameter before it constructs the fixture, so it can
    // be used here although the WithParamInterface base is constructed later.
    LevelAssetDamageRoadTest() : DamagedAssetFixture(GetParam()) {}

    // PLAY, or at the tutorial round the lent evolution's equip button, which starts the level.
    void StartALevel(LobbyScreen* lobby) {
        engine::RectTransform* lentEquip = TutorialTarget::Find(EvolutionScrollItem::LENT_EQUIP_TARGET);
        if (lentEquip && lentEquip->gameObject()->activeInHierarchy()) {
            Step(30);
            ClickOn(lentEquip);
        } else {
            ClickOn(lobby->playButton.Get());
        }
    }

    // Looks through all loaded scenes, not just the active one, so a level scene left loaded
    // behind the lobby is noticed.
    static bool GameSceneLoaded() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            if (engine::SceneManager::GetSceneAt(i)->name() == "GameScene") return true;
        }
        return false;
    }
};

TEST_P(LevelAssetDamageRoadTest, TheLevelFailsWithOneClearLineAndThePlayerIsBackInTheLobby) {
    LobbyScreen* lobby = BootToTheLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(engine::AssetRegistry::Find(GetParam().asset), nullptr) << "the asset is loaded before the level";
    // Capturing starts after the boot, so the counts below cover only what the level attempts log.
    testsupport::LogCapture log(engine::LogLevel::Error);
    StartALevel(lobby);
    ASSERT_TRUE(StepUntil([&] { return log.Has({"[LevelController]"}); }, 1500)) << "the level's failure was never told";
    ASSERT_TRUE(StepUntil([&] {
        // Looked up afresh on each poll, as the lobby found before the level may have gone with
        // its scene.
        lobby = FindRoot<LobbyScreen>();
        return CurrentStateName() == "MainMenuState" && engine::SceneManager::GetActiveScene()->name() == "Lobby" && Shown(lobby) && !GameSceneLoaded();
    }, 1500)) << "stuck in " << CurrentStateName() << " on " << engine::SceneManager::GetActiveScene()->name();
    // Recounts the live log at each call, so the same lambda serves for the first failure and for
    // the second.
    const auto told = [&log] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) { return line.starts_with("[LevelController]"); });
    };
    EXPECT_EQ(told(), 1);
    for (const std::string& line : log.lines) {
        if (!line.starts_with("[LevelController]")) continue;
        EXPECT_NE(line.find(std::string("'") + GetParam().asset + "'"), std::string::npos) << line;
        EXPECT_NE(line.find("back to the lobby"), std::string::npos) << line;
    }
    // The lobby works as before: its PLAY starts the level again, which fails again the same way.
    StartALevel(lobby);
    EXPECT_TRUE(StepUntil([&] { return told() == 2; }, 1500));
    EXPECT_TRUE(StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(FindRoot<LobbyScreen>()) && !GameSceneLoaded(); }, 1500));
}

const Damage DAMAGES[] = {
    {"Gameplay/SnakesManager/SnakesManager", "deleted"},
    {"Gameplay/SnakesManager/SnakesManager", "truncated"},
    {"Gameplay/SnakesManager/SnakesManager", "an empty object"},
    {"Gameplay/Food/FoodSpawner", "deleted"},
    {"Gameplay/Food/FoodSpawner", "an empty object"},
    {"Gameplay/Arena/LocationController", "truncated"},
    {"Gameplay/Snake/PlayerSnake", "deleted"},
    {"Gameplay/Snake/PlayerSnake", "truncated"},
    {"Gameplay/Snake/PlayerSnake", "an empty object"},
};

std::string CaseName(const ::testing::TestParamInfo<Damage>& info) {
    std::string name = std::string(info.param.asset) + "_" + info.param.mutation;
    for (char& c : name) {
        // gtest accepts only letters, digits and underscores in these names, so
        // "Gameplay/Food/FoodSpawner" with "deleted" becomes "Gameplay_Food_FoodSpawner_deleted".
        // The cast matters because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(LevelOnlyAssets, LevelAssetDamageRoadTest, ::testing::ValuesIn(DAMAGES), CaseName);

class MissingLoadingScreenConfigTest : public DamagedAssetFixture {
protected:
    MissingLoadingScreenConfigTest() : DamagedAssetFixture({"Resources/Infrastructure/LoadingScreenConfig", "deleted"}) {}
};

// Without its configuration the loading screen says so once and the game still reaches the lobby.
TEST_F(MissingLoadingScreenConfigTest, TheLoadingScreenSaysItUsesItsBuiltInLookAndTheGameBootsToTheLobby) {
    // Set up before the boot, since the expected line is logged on the way to the lobby.
    testsupport::LogCapture log(engine::LogLevel::Warning);
    ASSERT_NE(BootToTheLobby(), nullptr);
    const auto told = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.starts_with("[LoadingScreen] No loading screen configuration (Resources/Infrastructure/LoadingScreenConfig)");
    });
    EXPECT_EQ(told, 1);
}

} // namespace
