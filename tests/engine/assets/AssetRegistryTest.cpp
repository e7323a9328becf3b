/*
 * Writes small JSON files into a temporary folder and checks what the registry makes of them:
 * objects of registered types, filled through Deserialize, shared per path, or null with a logged
 * error when something in the file does not fit. The fixture points the registry at the folder and
 * registers both asset types before a test runs, then clears the registry, because that state is
 * static and would carry over. Tuning has a field for each kind of value under test, with defaults
 * that differ from the JSON so that a kept default shows. The last test goes through Resources,
 * which prefers a file under the Resources folder and then asks a provider set per type.
 */
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempFolder;

namespace {

enum class Shape { Sphere = 0, Box = 1, Capsule = 2 };

// No test calls this by name. The shape fields go through reader.Read, so it has to stay in the
// namespace of Shape, where argument-dependent lookup finds it. The match is exact and
// case-sensitive; an unknown name such as "Cube" returns false and leaves value untouched.
bool ParseEnumName(std::string_view name, Shape& value) {
    static constexpr std::pair<std::string_view, Shape> NAMES[] = {
        {"Sphere", Shape::Sphere}, {"Box", Shape::Box}, {"Capsule", Shape::Capsule}};
    for (const auto& [text, shape] : NAMES) {
        if (text == name) {
            value = shape;
            return true;
        }
    }
    return false;
}

// Not an Asset but a plain nested object, so errors inside it are reported with a dotted path such
// as 'stats.speed'. Members missing from the JSON keep 1 and 2.0.
struct Stats {
    int level = 1;
    float speed = 2.0f;
    void Deserialize(const AssetReader& reader) {
        reader.Read("level", level);
        reader.Read("speed", speed);
    }
};

class Tuning : public Asset {
public:
    void Deserialize(const AssetReader& reader) override {
        reader.Read("count", count);
        reader.Read("ratio", ratio);
        reader.Read("enabled", enabled);
        reader.Read("title", title);
        reader.Read("offset", offset);
        reader.Read("size", size);
        reader.Read("shape", shape);
        reader.Read("fallbackShape", fallbackShape);
        reader.Read("values", values);
        reader.Read("stats", stats);
        reader.Read("tiers", tiers);
        // model and skin just keep the name or key from the JSON: the first test names
        // "Snake/BotSnake" and "Skins/Red" without writing such files and still loads. next and
        // others do load their targets, so a missing or wrongly typed target fails the asset that
        // refers to it.
        reader.Read("model", model);
        reader.Read("skin", skin);
        reader.ReadRef("next", next);
        reader.Read("others", others);
    }
    // Counting the calls lets a test tell one load from a repeated one, which equal pointers alone
    // would not show.
    void OnLoaded() override { ++loadedCalls; }

    int count = 7;
    float ratio = 0.5f;
    bool enabled = false;
    std::string title = "untitled";
    // Three different non-zero values, so a partly given vector shows which component was kept:
    // {"x": 0.5, "z": -1} gives (0.5, 2, -1).
    Vector3 offset{1, 2, 3};
    Vector2 size{4, 5};
    Shape shape = Shape::Sphere;
    Shape fallbackShape = Shape::Sphere;
    std::vector<int> values{9};
    Stats stats;
    std::vector<Stats> tiers;
    PrefabReference model;
    AssetReference skin;
    Tuning* next = nullptr;
    std::vector<Tuning*> others;
    int loadedCalls = 0;
};

class Other : public Asset {};

class AssetRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        AssetRegistry::SetRoot(root.path());
        AssetRegistry::RegisterType<Tuning>("Tuning");
        AssetRegistry::RegisterType<Other>("Other");
    }
    void TearDown() override { AssetRegistryTestAccess::Clear(); }
    TempFolder root;
};

} // namespace

TEST_F(AssetRegistryTest, ReadsEveryFieldKindAndKeepsDefaultsForFieldsLeftOut) {
    // The JSON varies the accepted forms: an integer for a float (ratio), a name and a number for
    // an enum (shape, fallbackShape), partial objects, and null within others. It leaves out size,
    // which must stay (4, 5).
    root.Write("Config/Full.json", R"({
        "$type": "Tuning", "count": 3, "ratio": 2, "enabled": true, "title": "Arena",
        "offset": {"x": 0.5, "z": -1}, "shape": "Capsule", "fallbackShape": 1,
        "values": [4, 5, 6], "stats": {"speed": 8.5},
        "tiers": [{"level": 2}, {"level": 3, "speed": 1}],
        "model": {"$prefab": "Snake/BotSnake"}, "skin": {"$ref": "Skins/Red"},
        "next": {"$ref": "Config/Empty"}, "others": [{"$ref": "Config/Empty"}, null]
    })");
    root.Write("Config/Empty.json", R"({"$type": "Tuning"})");

    Tuning* full = AssetRegistry::Load<Tuning>("Config/Full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->name(), "Full");
    EXPECT_EQ(full->path(), "Config/Full");
    EXPECT_EQ(full->count, 3);
    EXPECT_EQ(full->ratio, 2.0f);
    EXPECT_TRUE(full->enabled);
    EXPECT_EQ(full->title, "Arena");
    EXPECT_EQ(full->offset, Vector3(0.5f, 2, -1));
    EXPECT_EQ(full->size, Vector2(4, 5));
    EXPECT_EQ(full->shape, Shape::Capsule);
    EXPECT_EQ(full->fallbackShape, Shape::Box);
    // The array replaces the default {9}; it is not appended to it.
    EXPECT_EQ(full->values, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(full->stats.level, 1);
    EXPECT_EQ(full->stats.speed, 8.5f);
    ASSERT_EQ(full->tiers.size(), 2u);
    EXPECT_EQ(full->tiers[0].level, 2);
    EXPECT_EQ(full->tiers[0].speed, 2.0f);
    EXPECT_EQ(full->tiers[1].speed, 1.0f);
    EXPECT_EQ(full->model.name, "Snake/BotSnake");
    EXPECT_EQ(full->skin.key, "Skins/Red");
    Tuning* empty = AssetRegistry::Load<Tuning>("Config/Empty");
    EXPECT_EQ(full->next, empty);
    EXPECT_EQ(full->others, (std::vector<Tuning*>{empty, nullptr}));

    ASSERT_NE(empty, nullptr);
    // Built directly, outside the registry, so the expectations follow the member initializers
    // when those are changed.
    const Tuning defaults;
    EXPECT_EQ(empty->count, defaults.count);
    EXPECT_EQ(empty->title, defaults.title);
    EXPECT_EQ(empty->offset, defaults.offset);
    EXPECT_EQ(empty->values, defaults.values);
    EXPECT_FALSE(empty->model.IsSet());
}

TEST_F(AssetRegistryTest, OnePathGivesOneInstanceLoadedOnce) {
    root.Write("A.json", R"({"$type": "Tuning"})");
    Tuning* first = AssetRegistry::Load<Tuning>("A");
    // The extension and a leading slash do not make a different path: "A", "A.json" and "/A" must
    // meet in one cached object.
    EXPECT_EQ(AssetRegistry::Load<Tuning>("A.json"), first);
    EXPECT_EQ(AssetRegistry::Load("/A"), first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->loadedCalls, 1);
}

TEST_F(AssetRegistryTest, CyclesOfReferencesResolveToTheSameInstances) {
    // A must already be known to the registry while B is being read, or the two references would
    // load each other without end.
    root.Write("A.json", R"({"$type": "Tuning", "next": {"$ref": "B"}})");
    root.Write("B.json", R"({"$type": "Tuning", "next": {"$ref": "A"}})");
    Tuning* a = AssetRegistry::Load<Tuning>("A");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->next, nullptr);
    EXPECT_EQ(a->next->next, a);
    EXPECT_EQ(a->loadedCalls, 1);
    EXPECT_EQ(a->next->loadedCalls, 1);
}

TEST_F(AssetRegistryTest, BrokenAssetsFailLoudlyNamingTheFileAndField) {
    root.Write("Target.json", R"({"$type": "Other"})");
    struct Case {
        const char* json;
        const char* named;
    };
    // Elements are counted from 0 in the reported path, so the bad "2" in [1, "2"] is 'values[1]'.
    // Numbers are not bent to fit: 2.5 is refused for an int and 1 for a bool.
    const Case cases[] = {
        {R"({"$type": "Tuning", "count": 3)", "not valid JSON"},
        {R"([1])", "not a JSON object"},
        {R"({"count": 3})", "$type"},
        {R"({"$type": "Nope"})", "Nope"},
        {R"({"$type": "Tuning", "count": "3"})", "'count'"},
        {R"({"$type": "Tuning", "count": 2.5})", "'count'"},
        {R"({"$type": "Tuning", "enabled": 1})", "'enabled'"},
        {R"({"$type": "Tuning", "offset": [1, 2, 3]})", "'offset'"},
        {R"({"$type": "Tuning", "offset": {"y": "up"}})", "'offset'"},
        {R"({"$type": "Tuning", "shape": "Cube"})", "'shape'"},
        {R"({"$type": "Tuning", "stats": {"speed": "fast"}})", "'stats.speed'"},
        {R"({"$type": "Tuning", "values": [1, "2"]})", "'values[1]'"},
        {R"({"$type": "Tuning", "tiers": [{}, {"level": true}]})", "'tiers[1].level'"},
        {R"({"$type": "Tuning", "model": "Snake"})", "'model'"},
        {R"({"$type": "Tuning", "next": {"$ref": "Missing"}})", "'next'"},
        {R"({"$type": "Tuning", "next": {"$ref": "Target"}})", "'next'"},
        {R"({"$type": "Tuning", "others": [{"$ref": "Target"}]})", "'others[0]'"},
        {R"({"$type": "Tuning", "$labels": "skins"})", "$labels"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new path per case, starting at "Broken0", keeps one case from being answered by what
        // an earlier one left in the registry.
        const std::string path = "Broken" + std::to_string(index++);
        root.Write(path + ".json", c.json);
        LogCapture log(LogLevel::Error);
        EXPECT_EQ(AssetRegistry::Load(path), nullptr);
        EXPECT_TRUE(log.Has({path + ".json", c.named})) << (log.lines.empty() ? "no error" : log.lines[0]);
        // A failed asset must not stay registered, or a later lookup would hand out a half-read
        // object.
        EXPECT_EQ(AssetRegistry::Find(path), nullptr);
    }
}

TEST_F(AssetRegistryTest, MissingFileAndWrongRequestedTypeGiveNullWithAnError) {
    root.Write("Plain.json", R"({"$type": "Other"})");
    LogCapture log(LogLevel::Error);
    EXPECT_EQ(AssetRegistry::Load("Absent"), nullptr);
    EXPECT_TRUE(log.Has({"[AssetRegistry]", "Absent.json"}));
    EXPECT_EQ(AssetRegistry::Load<Tuning>("Plain"), nullptr);
    EXPECT_TRUE(log.Has({"[AssetRegistry]", "Plain.json", "type"}));
    // The refused request for a Tuning does no harm to the asset: it still loads under its real
    // type.
    EXPECT_NE(AssetRegistry::Load<Other>("Plain"), nullptr);
}

TEST_F(AssetRegistryTest, ResourcesReadTheResourcesFolderAndAskProvidersForTheRest) {
    struct Template {
        std::string name;
    };
    // Static, so the provider below can use it without a capture and return an address that stays
    // valid.
    static Template loadingScreen{"Infrastructure/LoadingScreen"};
    root.Write("Resources/Infrastructure/Holder.json", R"({"$type": "Tuning", "count": 11})");
    Resources::SetProvider<Template>([](const std::string& name) {
        return name == loadingScreen.name ? &loadingScreen : nullptr;
    });
    // Answers any name at all, so the count of 11 below, rather than the default 7, proves that
    // the file was preferred to the provider.
    Resources::SetProvider<Tuning>([](const std::string&) -> Tuning* {
        static Tuning made;
        return &made;
    });

    Tuning* holder = Resources::Load<Tuning>("Infrastructure/Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 11);
    EXPECT_EQ(holder, AssetRegistry::Load<Tuning>("Resources/Infrastructure/Holder"));
    EXPECT_EQ(Resources::Load<Template>("Infrastructure/LoadingScreen"), &loadingScreen);
    EXPECT_NE(Resources::Load<Tuning>("NoFile"), nullptr) << "the provider answers names without a file";

    LogCapture log(LogLevel::Warning);
    EXPECT_EQ(Resources::Load<Template>("Unknown"), nullptr);
    EXPECT_EQ(Resources::Load<Other>("Unknown"), nullptr);
    EXPECT_TRUE(log.lines.empty()) << "a missing resource is not an error";
    // A null provider removes the earlier one, so the name answered above gives null afterwards.
    Resources::SetProvider<Template>(nullptr);
    Resources::SetProvider<Tuning>(nullptr);
    EXPECT_EQ(Resources::Load<Template>("Infrastructure/LoadingScreen"), nullptr);
}
