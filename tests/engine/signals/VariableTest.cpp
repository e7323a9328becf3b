/*
 * Checks variables that are loaded from JSON assets, announce changes and, when marked as saved,
 * keep their value in the stored settings. A test writes an asset file, loads it through the
 * registry and sets values, then reads a journal, a counter or the settings. Registry, data folder
 * and settings are global, so the fixture sets them before each test and undoes them afterwards;
 * Restart clears just what lives in memory, to imitate a new run.
 */
#include "engine/assets/AssetRegistry.h"
#include "engine/signals/SignalAssetTypes.h"
#include "engine/signals/Variable.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/StoredSettingsTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;
using testsupport::TempFolder;

namespace {

// The registry creates the variables, so a test cannot hand them its journal; they reach it
// through this pointer. It must be set before a JournalVariable is loaded or saved.
std::vector<std::string>* g_journal = nullptr;

// Records the order of change, save and previous-value bookkeeping.
class JournalVariable : public Variable<int> {
protected:
    // The base Save is not called, so the journal entry is the only trace of a save.
    void Save() override {
        g_journal->push_back("save " + std::to_string(Value()) + " prev " + std::to_string(PreviousValue()));
    }
    void Load() override {
        g_journal->push_back("load");
        Variable::Load();
    }
};

// Records with equal fields compare equal, which lets a test show that the variable does not look
// at the fields.
struct Record {
    int level = 0;
    bool operator==(const Record&) const = default;
};

// The value is a shared pointer, so comparing two values compares which object they point to.
class RecordVariable : public Variable<std::shared_ptr<Record>> {};

class VariableTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        RegisterSignalAssetTypes();
        // The string is what an asset's "$type" must name for the registry to build this class.
        AssetRegistry::RegisterType<JournalVariable>("JournalVariable");
        AssetRegistry::RegisterType<RecordVariable>("RecordVariable");
        AssetRegistry::SetRoot(assets.path());
        DataFolder::Set(data.path());
        StoredSettingsTestAccess::Forget();
    }
    void TearDown() override {
        // Assets are cleared while the journal pointer is still set. The temporary folders are
        // members and outlive this method, so they still exist when the data folder is reset.
        AssetRegistryTestAccess::Clear();
        StoredSettingsTestAccess::Forget();
        DataFolder::Set({});
        g_journal = nullptr;
    }
    // A new run: every asset and the settings' memory are gone; the files stay.
    void Restart() {
        // The asset root and data folder stay set, so the next load reads the same files again.
        AssetRegistryTestAccess::Clear();
        StoredSettingsTestAccess::Forget();
    }
    TempFolder assets;
    TempFolder data;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(VariableTest, ChangeRaisesThenSavesThenRecordsThePreviousValue) {
    assets.Write("Score.json", R"({"$type": "JournalVariable", "saved": true, "value": 1})");
    auto* score = AssetRegistry::Load<JournalVariable>("Score");
    ASSERT_NE(score, nullptr);
    score->OnValueChanged.Subscribe([&](const int& value) {
        journal.push_back("changed " + std::to_string(value) + " prev " + std::to_string(score->PreviousValue()));
    });
    score->SetValue(4);
    // Setting the value it already has adds nothing to the journal.
    score->SetValue(4);
    // Both the handler and the save still see 1 as the previous value, so either can compare old
    // with new.
    EXPECT_EQ(journal, (std::vector<std::string>{"load", "changed 4 prev 1", "save 4 prev 1"}));
    // Once the change is finished the previous value catches up with the current one.
    EXPECT_EQ(score->PreviousValue(), 4);
}

TEST_F(VariableTest, UnsavedVariableNeitherLoadsNorSaves) {
    // Without a "saved" entry a variable counts as unsaved.
    assets.Write("Score.json", R"({"$type": "JournalVariable", "value": 2})");
    auto* score = AssetRegistry::Load<JournalVariable>("Score");
    ASSERT_NE(score, nullptr);
    score->SetValue(3);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(score->Value(), 3);
}

TEST_F(VariableTest, NewRecordObjectWithEqualFieldsStillCountsAsAChange) {
    assets.Write("Upgrade.json", R"({"$type": "RecordVariable"})");
    auto* upgrade = AssetRegistry::Load<RecordVariable>("Upgrade");
    ASSERT_NE(upgrade, nullptr);
    int changes = 0;
    upgrade->OnValueChanged.Subscribe([&](const std::shared_ptr<Record>&) { ++changes; });
    auto record = std::make_shared<Record>(Record{2});
    upgrade->SetValue(record);
    upgrade->SetValue(record);
    upgrade->SetValue(std::make_shared<Record>(Record{2}));
    // The first call replaces null and the third brings a new object, which makes two changes;
    // repeating the same pointer makes none.
    EXPECT_EQ(changes, 2);
}

TEST_F(VariableTest, SavedVariablesRoundTripThroughStoredSettingsAcrossARestart) {
    assets.Write("Coins.json", R"({"$type": "IntVariable", "key": "Coins", "saved": true, "value": 100})");
    assets.Write("Volume.json", R"({"$type": "FloatVariable", "saved": true, "value": 1})");
    assets.Write("Music.json", R"({"$type": "BoolVariable", "saved": true, "value": true})");
    assets.Write("Nick.json", R"({"$type": "StringVariable", "saved": true})");
    assets.Write("Temp.json", R"({"$type": "IntVariable", "value": 5})");

    auto* coins = AssetRegistry::Load<IntVariable>("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 100) << "nothing stored yet: the asset's value";
    coins->SetValue(250);
    AssetRegistry::Load<FloatVariable>("Volume")->SetValue(0.25f);
    AssetRegistry::Load<BoolVariable>("Music")->SetValue(false);
    AssetRegistry::Load<StringVariable>("Nick")->SetValue("Coil");
    AssetRegistry::Load<IntVariable>("Temp")->SetValue(9);
    // No flush was asked for: setting a saved variable passes its value on to the settings by
    // itself.
    EXPECT_EQ(StoredSettings::GetInt("Coins"), 250);
    EXPECT_FALSE(StoredSettings::HasKey("Temp"));
    // The asset exists as a FloatVariable, so asking for another type yields null.
    EXPECT_EQ(AssetRegistry::Load<IntVariable>("Volume"), nullptr);

    Restart();
    // The variable must be loaded again, because the restart dropped the object the old pointer
    // referred to.
    coins = AssetRegistry::Load<IntVariable>("Coins");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value(), 250);
    // Loading a stored value sets the previous value too, so the asset's 100 does not show up as
    // an earlier value.
    EXPECT_EQ(coins->PreviousValue(), 250);
    EXPECT_EQ(AssetRegistry::Load<FloatVariable>("Volume")->Value(), 0.25f);
    EXPECT_FALSE(AssetRegistry::Load<BoolVariable>("Music")->Value());
    EXPECT_EQ(AssetRegistry::Load<StringVariable>("Nick")->Value(), "Coil");
    EXPECT_EQ(AssetRegistry::Load<StringVariable>("Nick")->key(), "Nick") << "the key defaults to the asset path";
    EXPECT_EQ(AssetRegistry::Load<IntVariable>("Temp")->Value(), 5) << "an unsaved variable starts over";
}
