/*
 * Checks an asset whose value is a JSON record kept in the stored settings. Loading the asset
 * reads the record under its key, or falls back to the default value when the key is absent or its
 * text is damaged; setting a value announces the change and writes it back. The tests therefore
 * prepare the stored text first and load the asset afterwards.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/AssetExtensions/JsonAssetVariable.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/StoredSettings.h"

#include <memory>
#include <string>

using namespace game;

namespace {

struct SwitchData {
    bool isActive = true;
};
// Templated on the JSON type so that the conversion works with whichever nlohmann variant the
// caller uses, not just the default one.
template <typename Json>
void to_json(Json& json, const SwitchData& data) {
    json = Json{{"isActive", data.isActive}};
}
template <typename Json>
void from_json(const Json& json, SwitchData& data) {
    // at() throws when the field is missing and get_to() throws when it is not a boolean, so an
    // incomplete record cannot quietly pass as a valid one.
    json.at("isActive").get_to(data.isActive);
}

// A stored switch whose default is on.
class SwitchVariable : public JsonAssetVariable<SwitchData> {
public:
    std::shared_ptr<SwitchData> CreateDefaultValue() const override { return std::make_shared<SwitchData>(); }
};

constexpr const char* KEY = "sound_switch";

class JsonAssetVariableTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The type has to be registered under the same name that the "$type" field of the asset
        // below carries.
        engine::AssetRegistry::RegisterType<SwitchVariable>("SwitchVariable");
        engine::AssetRegistry::SetRoot(assets.path());
        // The key must equal KEY, because the tests read and write the stored record directly
        // under that name.
        assets.Write("Switch.json", R"({"$type": "SwitchVariable", "key": "sound_switch", "saved": true})");
    }

    static SwitchVariable* LoadSwitch() { return engine::AssetRegistry::Load<SwitchVariable>("Switch"); }

    testsupport::TempFolder assets;
};

TEST_F(JsonAssetVariableTest, AnAbsentKeyLoadsTheDefaultAndStoresItIndentedAtOnce) {
    SwitchVariable* variable = LoadSwitch();
    ASSERT_NE(variable, nullptr);
    EXPECT_TRUE(variable->Value()->isActive);
    // Compared as exact text, so the four-space indent and the line breaks are part of what is
    // checked.
    EXPECT_EQ(engine::StoredSettings::GetString(KEY), "{\n    \"isActive\": true\n}");
}

TEST_F(JsonAssetVariableTest, AStoredRecordIsReadBack) {
    engine::StoredSettings::SetString(KEY, R"({"isActive": false})");
    EXPECT_FALSE(LoadSwitch()->Value()->isActive);
}

TEST_F(JsonAssetVariableTest, ANewRecordWithEqualFieldsStillCountsAsAChangeAndIsSaved) {
    SwitchVariable* variable = LoadSwitch();
    int changes = 0;
    variable->OnValueChanged.Subscribe([&](const std::shared_ptr<SwitchData>&) { ++changes; });
    // Removes the record written by the load, so that finding the key again afterwards proves
    // SetValue did the writing.
    engine::StoredSettings::DeleteKey(KEY);
    // A new object with copied fields: the change is judged by the record being another one, not
    // by comparing contents.
    variable->SetValue(std::make_shared<SwitchData>(*variable->Value()));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(engine::StoredSettings::HasKey(KEY));
}

TEST_F(JsonAssetVariableTest, ADamagedStoredValueIsKeptBesideItsKeyAndTheDefaultUsed) {
    engine::StoredSettings::SetString(KEY, R"({"isActive": tr)");
    testsupport::LogCapture log(engine::LogLevel::Error);
    SwitchVariable* variable = LoadSwitch();
    ASSERT_NE(variable, nullptr);
    EXPECT_TRUE(variable->Value()->isActive);
    EXPECT_TRUE(log.Has({"[JsonAssetVariable]", KEY, "damaged"}));
    const std::string line = log.lines.front();
    const std::size_t at = line.find("kept under ");
    ASSERT_NE(at, std::string::npos);
    // "kept under " is 11 characters long, so the key starts at at + 11 and runs to the next
    // space. With at = 20 and that space at 50, the key starts at 31 and is 50 - 20 - 11 = 19
    // characters long.
    const std::string asideKey = line.substr(at + 11, line.find(' ', at + 11) - at - 11);
    EXPECT_EQ(engine::StoredSettings::GetString(asideKey), R"({"isActive": tr)");
}

} // namespace
