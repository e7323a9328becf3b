#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/StoredSettingsTestAccess.h"
#include "engine/support/TestFolders.h"

#include "support/FileReplaceCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using testsupport::ReplacementsOf;
using testsupport::TempFolder;

namespace {

constexpr float FRAME = 0.02f;

// Runs the frame's settings changes, given by frame number, from Update.
class SettingsWriter : public Component {
public:
    std::map<int, std::function<void()>> changes;
    int frame = 0;
    void Update() override {
        if (auto it = changes.find(++frame); it != changes.end()) it->second();
    }
};

// Sets a value as it is torn down, after the last frame.
class SavesWhenDestroyed : public Component {
public:
    void OnDestroy() override { StoredSettings::SetInt("SavedOnTheWayOut", 7); }
};

class SettingsSavingTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        Engine::Shutdown();
        StoredSettingsTestAccess::Forget();
    }
    void Start() {
        EngineSettings settings;
        settings.dataFolder = data.path();
        ASSERT_TRUE(Engine::Initialize(settings));
    }
    // Writes of the settings file in each of `frames` frames.
    std::vector<std::size_t> WritesPerFrame(int frames) {
        std::vector<std::size_t> writes;
        for (int i = 0; i < frames; ++i) {
            const std::size_t before = ReplacementsOf(StoredSettings::FILE_NAME);
            Engine::Step(FRAME);
            writes.push_back(ReplacementsOf(StoredSettings::FILE_NAME) - before);
        }
        return writes;
    }
    std::string FileOnDisk() const {
        return AtomicFile::ReadAll(data.path() / StoredSettings::FILE_NAME).value_or("");
    }
    TempFolder data;
};

TEST_F(SettingsSavingTest, TheFileIsWrittenOnceAtTheEndOfEachFrameThatChangedSomething) {
    auto* writer = GameObject::Create("writer")->AddComponent<SettingsWriter>();
    writer->changes = {
        {2, [] { StoredSettings::SetInt("Coins", 10); }},
        {3, [] {
             StoredSettings::SetInt("Coins", 20);
             StoredSettings::SetFloat("Volume", 0.5f);
             StoredSettings::SetString("Name", "Coil");
             StoredSettings::DeleteKey("Missing");
         }},
        {4, [] { StoredSettings::SetInt("Coins", 20); }}, // the same value changes nothing
        {5, [] {
             StoredSettings::SetInt("Coins", 30);
             StoredSettings::SetInt("Coins", 20); // back where it was, but the frame did change it
         }},
        {7, [] { StoredSettings::DeleteKey("Name"); }},
    };

    EXPECT_EQ(WritesPerFrame(8), (std::vector<std::size_t>{0, 1, 1, 0, 1, 0, 1, 0}));
}

// A kill right after a frame loses nothing that frame changed: the file already holds it.
TEST_F(SettingsSavingTest, AChangeIsOnDiskAsSoonAsItsFrameEnds) {
    auto* writer = GameObject::Create("writer")->AddComponent<SettingsWriter>();
    writer->changes = {{1, [] { StoredSettings::SetInt("Coins", 1250); }}};
    Engine::Step(FRAME);
    EXPECT_NE(FileOnDisk().find("\"Coins\": 1250"), std::string::npos) << FileOnDisk();
}

TEST_F(SettingsSavingTest, ChangesMadeWhileTheEngineShutsDownAreSaved) {
    GameObject::Create("leaver")->AddComponent<SavesWhenDestroyed>();
    const SubscriptionToken quit = Application::quitting.Subscribe([] { StoredSettings::SetString("Quit", "yes"); });
    Engine::Step(FRAME);
    Engine::Shutdown();
    Application::quitting.Unsubscribe(quit);

    Start();
    EXPECT_EQ(StoredSettings::GetInt("SavedOnTheWayOut"), 7);
    EXPECT_EQ(StoredSettings::GetString("Quit"), "yes");
}

// A second start reads the file again: nothing of the first run's memory leaks into it.
TEST_F(SettingsSavingTest, ANewRunReadsWhatTheLastRunSaved) {
    StoredSettings::SetInt("Coins", 5);
    Engine::Step(FRAME);
    Engine::Shutdown();
    TempFolder other;
    EngineSettings settings;
    settings.dataFolder = other.path();
    ASSERT_TRUE(Engine::Initialize(settings));
    EXPECT_FALSE(StoredSettings::HasKey("Coins")) << "a new data folder saw the old run's values";
    Engine::Shutdown();
    Start();
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 5);
}

} // namespace
