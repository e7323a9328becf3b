/*
 * Checks how values are saved as JSON files in the fixture's data folder and read back. A small
 * struct with its own conversion functions serves as the payload. The tests cover replacing a
 * file, unreadable content, refused names and extreme nesting; a failed load is expected to return
 * an empty optional, and a damaged file must leave its normal path.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/Utils/JsonSaver.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

using namespace game;

namespace {

struct Progress {
    int level = 0;
    std::string name;
};

// ordered_json keeps insertion order, so level comes before name in the text that the first test
// compares exactly.
void to_json(nlohmann::ordered_json& json, const Progress& progress) {
    json = nlohmann::ordered_json{{"level", progress.level}, {"name", progress.name}};
}
// at() throws on a missing key and get_to() on a wrong type, so a level of "four" fails here
// instead of becoming 0.
void from_json(const nlohmann::ordered_json& json, Progress& progress) {
    json.at("level").get_to(progress.level);
    json.at("name").get_to(progress.name);
}

using JsonSaverTest = testsupport::EngineFixture;

TEST_F(JsonSaverTest, SaveWritesCompactJsonToAFileWithoutExtensionAndReplacesIt) {
    ASSERT_TRUE(JsonSaver::Save("Progress", Progress{3, "first"}));
    ASSERT_TRUE(JsonSaver::Save("Progress", Progress{4, "second"}));
    EXPECT_EQ(data.Read("Progress"), R"({"level":4,"name":"second"})");
    std::optional<Progress> loaded = JsonSaver::Load<Progress>("Progress");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->level, 4);
}

TEST_F(JsonSaverTest, MissingAndDamagedFilesReadAsNoneAndDamagedOnesAreKept) {
    struct Case {
        const char* what;
        std::optional<std::string> content;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt, "[Json Saver] File Exists False"},
        {"half written", std::string(R"({"level":)"), "damaged"},
        {"wrong layout", std::string(R"({"level":"four"})"), "damaged"},
    };
    for (const Case& c : cases) {
        JsonSaver::Delete("Progress");
        if (c.content) data.Write("Progress", *c.content);
        // Starts after the delete and the write, so only lines logged by the load can match.
        testsupport::LogCapture log(engine::LogLevel::Info);
        EXPECT_FALSE(JsonSaver::Load<Progress>("Progress")) << c.what;
        EXPECT_TRUE(log.Has({c.logged})) << c.what;
        EXPECT_FALSE(std::filesystem::exists(JsonSaver::PathOf("Progress"))) << c.what;
    }
    int keptAside = 0;
    // rfind with position 0 matches only at the start of the name. Two of the three cases are
    // damaged, so two entries must remain, which also shows that the second did not overwrite the
    // first.
    for (const std::string& entry : data.Entries()) keptAside += entry.rfind("Progress.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(keptAside, 2);
}

TEST_F(JsonSaverTest, ANameThatIsNotAPlainFileNameIsRefusedWithAnError) {
    // The last name is given its length, 8, because a plain literal would end at the nul and
    // become the acceptable name "nul".
    const std::vector<std::string> names = {"../escaped", "a/b", "/tmp/absolute", "..", ".", "", "back\\slash",
                                            std::string("nul\0byte", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        testsupport::LogCapture log;
        EXPECT_FALSE(JsonSaver::Save(name, Progress{1, "x"}));
        EXPECT_TRUE(log.Has({"[Json Saver]", "not a plain file name"}));
        EXPECT_FALSE(JsonSaver::Load<Progress>(name));
        JsonSaver::Delete(name);
    }
    EXPECT_FALSE(std::filesystem::exists(data.path().parent_path() / "escaped"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/absolute"));
    EXPECT_TRUE(JsonSaver::Save("Progress.backup", Progress{2, "y"})) << "a dot inside a name is fine";
}

TEST_F(JsonSaverTest, AFileNestedTooDeepIsSetAsideInsteadOfParsed) {
    // The brackets balance and both expected fields are valid, so depth is the only reason left to
    // reject this file.
    data.Write("Progress", R"({"level":1,"name":"a","x":)" + std::string(200000, '[') + std::string(200000, ']') + "}");
    testsupport::LogCapture log;
    EXPECT_FALSE(JsonSaver::Load<Progress>("Progress"));
    EXPECT_TRUE(log.Has({"nested deeper than"}));
    EXPECT_FALSE(std::filesystem::exists(JsonSaver::PathOf("Progress")));
}

} // namespace
