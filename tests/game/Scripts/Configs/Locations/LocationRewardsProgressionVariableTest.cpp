/*
 * Checks a variable that keeps one progression index per location, with -1 for a location that has
 * none, and its record in the stored settings. Reading may lengthen the list in memory; setting
 * also replaces the record, notifies listeners and, for a saved variable, writes JSON to the
 * store. The tests compare the variable's answers with the stored text, and because a record is
 * read on loading, they write the store before they load.
 */
#include "game/support/EngineFixture.h"

#include "game/Scripts/Configs/Locations/LocationRewardsProgressionVariable.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

constexpr const char* ASSET = "Gameplay/Locations/LocationRewardsProgression";

// A saved variable under a key of its own that loads when the test says, as an asset does when a run
// starts.
struct LoadableProgression : LocationRewardsProgressionVariable {
    using LocationRewardsProgressionVariable::Load;
    explicit LoadableProgression(const std::string& key) {
        const nlohmann::json json = {{"key", key}, {"saved", true}};
        Deserialize(engine::AssetReader(json, "Test/Progression.json"));
    }
};

class LocationRewardsProgressionTest : public testsupport::EngineFixture {
protected:
    // The shipped variable as a run loads it, after `stored` (when not empty) was left by an earlier run.
    LocationRewardsProgressionVariable* LoadWith(const std::string& stored) {
        if (!stored.empty()) engine::StoredSettings::SetString(KEY, stored);
        auto* variable = engine::AssetRegistry::Load<LocationRewardsProgressionVariable>(ASSET);
        EXPECT_NE(variable, nullptr);
        return variable;
    }

    static std::vector<int> Stored() {
        // Reads the store and not the variable, so it proves what was written. Text that is not
        // JSON or lacks `progression` makes it throw, which fails the test.
        return nlohmann::json::parse(engine::StoredSettings::GetString(KEY)).at("progression").get<std::vector<int>>();
    }

    static constexpr const char* KEY = "location_rewards_progression";
};

TEST_F(LocationRewardsProgressionTest, ReadingALocationGrowsTheListInMemoryOnly) {
    LocationRewardsProgressionVariable* variable = LoadWith("");
    const std::string before = engine::StoredSettings::GetString(KEY);
    // Asking for index 4 lengthens the list to 5 entries, the new ones filled with -1; the
    // negative index further down is answered without touching the list.
    EXPECT_EQ(variable->GetProgressionIndex(4), -1);
    EXPECT_EQ(variable->Value()->progression, (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_EQ(engine::StoredSettings::GetString(KEY), before) << "reading stores nothing";
    EXPECT_EQ(variable->GetProgressionIndex(-1), -1);
    EXPECT_EQ(variable->Value()->progression.size(), 5u);
}

TEST_F(LocationRewardsProgressionTest, SettingALocationStoresANewRecordAsIndentedJson) {
    LocationRewardsProgressionVariable* variable = LoadWith("");
    int changes = 0;
    variable->OnValueChanged.Subscribe([&changes](const auto&) { ++changes; });
    const auto* before = variable->Value().get();
    variable->SetProgressionIndex(2, 3);
    EXPECT_EQ(changes, 1);
    EXPECT_NE(variable->Value().get(), before) << "a new record, so listeners see a change";
    // Indices 0 and 1 were never set and are padded with -1 so that 3 lands at index 2.
    EXPECT_EQ(Stored(), (std::vector<int>{-1, -1, 3}));
    const std::string text = engine::StoredSettings::GetString(KEY);
    EXPECT_NE(text.find("\n    \"progression\""), std::string::npos) << text;
    variable->SetProgressionIndex(0, 1);
    EXPECT_EQ(Stored(), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(variable->GetProgressionIndex(2), 3);
}

TEST_F(LocationRewardsProgressionTest, AStoredProgressionIsReadBackAndADamagedOneStartsOver) {
    struct Case {
        std::string stored;
        int location0, location1;
        bool damaged;
    };
    // A record without the list counts as empty and is not an error. Cut-off JSON and a list of
    // the wrong type are reported, and the variable then answers -1 as if nothing were stored.
    const Case cases[] = {
        {R"({"progression": [2, 4]})", 2, 4, false},
        {R"({})", -1, -1, false},
        {R"({"progression": [1,)", -1, -1, true},
        {R"({"progression": "two"})", -1, -1, true},
    };
    int run = 0;
    for (const Case& c : cases) {
        // A key per case, progression_0 to progression_3, keeps one case's record from being
        // loaded by the next.
        const std::string key = "progression_" + std::to_string(run++);
        engine::StoredSettings::SetString(key, c.stored);
        testsupport::LogCapture errors(engine::LogLevel::Error);
        LoadableProgression variable(key);
        variable.Load();
        EXPECT_EQ(variable.GetProgressionIndex(0), c.location0) << c.stored;
        EXPECT_EQ(variable.GetProgressionIndex(1), c.location1) << c.stored;
        EXPECT_EQ(errors.Has({"[JsonAssetVariable]", key}), c.damaged) << c.stored;
    }
    // The shipped asset reads what an earlier run left.
    EXPECT_EQ(LoadWith(R"({"progression": [0, 3]})")->GetProgressionIndex(1), 3);
}

TEST_F(LocationRewardsProgressionTest, AnUnsavedVariableStillAnswersAndCounts) {
    LocationRewardsProgressionVariable variable;
    EXPECT_EQ(variable.GetProgressionIndex(1), -1);
    // Index 0 is a real progression, distinct from the -1 of an unset location.
    variable.SetProgressionIndex(1, 0);
    EXPECT_EQ(variable.GetProgressionIndex(1), 0);
    EXPECT_FALSE(engine::StoredSettings::HasKey(variable.key()));
}

} // namespace
