/*
 * Checks the key-value settings store against its file: values survive a restart, failed saves are
 * kept for later, and files that cannot be used are moved aside in favour of defaults. The store
 * is global and reads its file on first use, so a test points the data folder somewhere, makes the
 * store forget its memory, and then calls a getter to trigger the read. By default a change is
 * written at once; two tests switch to writing on flush.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/SaveReader.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/StoredSettingsTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempFolder;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override {
        StoredSettingsTestAccess::Forget();
        DataFolder::Set({});
    }
    // What a new run sees: the store forgets its memory and reads the file again.
    void Restart() {
        DataFolder::Set(folder.path());
        StoredSettingsTestAccess::Forget();
    }
    TempFolder folder;
};

} // namespace

TEST_F(StoredSettingsTest, ValuesSurviveARestart) {
    StoredSettings::SetInt("Coins", 1250);
    // 0.1 has no exact binary form, so the written text must carry enough digits to give back the
    // same float for the exact comparison below.
    StoredSettings::SetFloat("Volume", 0.1f);
    // The quotes and line breaks must be escaped in the file and restored when it is read.
    StoredSettings::SetString("Shop", "{\n  \"level\": 3\n}");
    StoredSettings::SetInt("Gone", 1);
    StoredSettings::DeleteKey("Gone");
    Restart();
    // The default differs from the stored value, so a lost key could not pass unnoticed.
    EXPECT_EQ(StoredSettings::GetInt("Coins", -1), 1250);
    EXPECT_EQ(StoredSettings::GetFloat("Volume", -1.0f), 0.1f);
    EXPECT_EQ(StoredSettings::GetString("Shop"), "{\n  \"level\": 3\n}");
    EXPECT_FALSE(StoredSettings::HasKey("Gone"));
}

TEST_F(StoredSettingsTest, GettersAnswerTheirDefaultForAbsentKeysAndOtherTypes) {
    StoredSettings::SetString("Name", "7");
    StoredSettings::SetFloat("Ratio", 2.5f);
    StoredSettings::SetInt("Count", 4);
    EXPECT_EQ(StoredSettings::GetInt("Absent", 9), 9);
    // The text "7" is not turned into a number, and below 2.5 is not cut to 2; the caller gets its
    // default instead.
    EXPECT_EQ(StoredSettings::GetInt("Name", 9), 9);
    EXPECT_EQ(StoredSettings::GetInt("Ratio", 9), 9);
    EXPECT_EQ(StoredSettings::GetString("Count", "d"), "d");
    // An int may be read as a float, the one change of type accepted here.
    EXPECT_EQ(StoredSettings::GetFloat("Count", 0.0f), 4.0f);
    // A new type replaces the old value.
    StoredSettings::SetInt("Name", 3);
    EXPECT_EQ(StoredSettings::GetString("Name", "d"), "d");
    EXPECT_EQ(StoredSettings::GetInt("Name"), 3);
}

TEST_F(StoredSettingsTest, DamagedFileIsMovedAsideAndDefaultsAreUsed) {
    // The first text lacks its closing brace; the second is valid JSON but not an object with
    // keys.
    const char* contents[] = {"{\"Coins\": 5", "[1, 2]", ""};
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        // Each case gets a fresh folder, so the entry counts below concern this file alone.
        TempFolder run;
        run.Write(StoredSettings::FILE_NAME, content);
        DataFolder::Set(run.path());
        StoredSettingsTestAccess::Forget();
        LogCapture log;
        // This first read loads the file, finds it unusable and moves it aside.
        EXPECT_EQ(StoredSettings::GetInt("Coins", 42), 42);
        EXPECT_TRUE(log.Has({"[StoredSettings]", StoredSettings::FILE_NAME}));
        const std::vector<std::string> entries = run.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].rfind("settings.json.corrupt-", 0), 0u);
        // The copy keeps the damaged bytes unchanged, so its content can still be recovered by
        // hand.
        EXPECT_EQ(run.Read(entries[0]), content);

        StoredSettings::SetInt("Coins", 1);
        EXPECT_EQ(run.Entries().size(), 2u) << "the damaged copy stays beside the new file";
    }
}

TEST_F(StoredSettingsTest, OnFlushPolicyWritesOnlyWhenFlushed) {
    StoredSettings::SetSavePolicy(StoredSettings::SavePolicy::OnFlush);
    StoredSettings::SetInt("Level", 2);
    EXPECT_TRUE(StoredSettings::IsDirty());
    // The change lives in memory alone until the flush.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / StoredSettings::FILE_NAME));
    EXPECT_TRUE(StoredSettings::Flush());
    EXPECT_FALSE(StoredSettings::IsDirty());
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("Level"), 2);
}

TEST_F(StoredSettingsTest, FailedSaveKeepsChangesInMemoryAndRetriesLater) {
    StoredSettings::SetSavePolicy(StoredSettings::SavePolicy::OnFlush);
    // Asking for a key makes the store read now, while no file exists. Left until later, the read
    // itself would meet the folder put in the file's place, and the test would no longer be about
    // saving.
    EXPECT_FALSE(StoredSettings::HasKey("Coins"));
    // Something takes the file's place after the store was read: the rename over it fails.
    std::filesystem::create_directories(folder.path() / StoredSettings::FILE_NAME / "blocker");
    LogCapture log(LogLevel::Error);
    StoredSettings::SetInt("Coins", 10);
    EXPECT_FALSE(StoredSettings::Flush());
    // The store stays dirty after a failed save, which is what makes the next flush try again.
    EXPECT_TRUE(StoredSettings::IsDirty());
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 10);
    EXPECT_TRUE(log.Has({"[StoredSettings]"}));

    std::filesystem::remove_all(folder.path() / StoredSettings::FILE_NAME);
    // The value is not set again: the 10 kept in memory is what gets written.
    EXPECT_TRUE(StoredSettings::Flush());
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 10);
}

TEST_F(StoredSettingsTest, DeleteAllEmptiesTheStoreOnDisk) {
    StoredSettings::SetInt("A", 1);
    StoredSettings::SetString("B", "x");
    StoredSettings::DeleteAll();
    // Nothing is flushed before the restart, so the emptied store must already have reached the
    // file.
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("A"));
    EXPECT_FALSE(StoredSettings::HasKey("B"));
}

TEST_F(StoredSettingsTest, FilesTooDeepOrTooLargeToBeSettingsAreSetAsideAndDefaultsUsed) {
    // The brackets are balanced, so the text is valid JSON and depth is the sole reason to refuse
    // it. A parser that recursed without a limit could run out of stack here.
    const std::string deep = "{\"Coins\": 5, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    std::string large = "{\"Coins\": 5, \"x\": \"";
    // The filler alone has the permitted size, so the 21 characters around it push the file over
    // the limit.
    large += std::string(SaveReader::MAX_BYTES, 'a');
    large += "\"}";
    const struct {
        const char* name;
        std::string content;
        const char* logged;
    } cases[] = {
        {"nested 100000 deep", deep, "nested deeper than"},
        {"larger than a save can be", large, "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder run;
        run.Write(StoredSettings::FILE_NAME, c.content);
        DataFolder::Set(run.path());
        StoredSettingsTestAccess::Forget();
        LogCapture log;
        // Both files hold a readable "Coins": 5 before the bad part; getting 42 shows that nothing
        // is taken from a refused file.
        EXPECT_EQ(StoredSettings::GetInt("Coins", 42), 42);
        EXPECT_TRUE(log.Has({c.logged}));
        ASSERT_EQ(run.Entries().size(), 1u);
        EXPECT_EQ(run.Entries()[0].rfind("settings.json.corrupt-", 0), 0u);
        StoredSettings::SetInt("Coins", 1);
        // The new file holds just the new key, so no part of the refused content is carried over.
        EXPECT_EQ(run.Read(StoredSettings::FILE_NAME), "{\n  \"Coins\": 1\n}");
    }
}

TEST_F(StoredSettingsTest, NumbersOutOfRangeOrOfTheWrongTypeAnswerTheDefaultWithALogLine) {
    // An expected 42 or 0.5 is the default passed to the getter. A value can be unfit for an int
    // yet fine as a float: 2.5 gives 42 and 2.5, while 1e300 is too large for either and gives 42
    // and 0.5.
    const struct {
        const char* stored;
        int asInt;
        float asFloat;
        bool intLogged;
    } cases[] = {
        {"100", 100, 100.0f, false},
        {"-7", -7, -7.0f, false},
        {"2147483647", 2147483647, 2147483647.0f, false},
        {"4294967396", 42, 4294967396.0f, true},  // would wrap to 100
        {"-2147483649", 42, -2147483649.0f, true},
        {"18446744073709551615", 42, 18446744073709551615.0f, true},
        {"1e300", 42, 0.5f, true},
        {"2.5", 42, 2.5f, true},
        {"\"12\"", 42, 0.5f, true},
        {"true", 42, 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TempFolder run;
        // The text is inserted without quotes of its own, so each case decides which JSON type is
        // stored.
        run.Write(StoredSettings::FILE_NAME, std::string("{\"v\": ") + c.stored + "}");
        DataFolder::Set(run.path());
        StoredSettingsTestAccess::Forget();
        LogCapture log;
        EXPECT_EQ(StoredSettings::GetInt("v", 42), c.asInt);
        // The log is checked before GetFloat is called, so a line written for the float cannot be
        // mistaken for one about the int.
        EXPECT_EQ(log.Has({"[StoredSettings]", "'v'"}), c.intLogged);
        EXPECT_EQ(StoredSettings::GetFloat("v", 0.5f), c.asFloat);
    }
}
