/*
 * Checks how prefabs are registered, built, injected and woken. A Probe component writes each of
 * its calls to a journal, and the tests compare the whole journal, so both the order and the
 * number of calls matter. The expected order is Construct over the tree, then every Awake, then
 * every OnEnable. Warnings are gathered through a log hook, so the failure cases can check the
 * messages as well as the null results.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/support/PrefabTestAccess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Probes are made inside builder functions that know nothing of the fixture, so they reach its
// journal through this pointer. It is valid only between SetUp and TearDown.
std::vector<std::string>* g_journal = nullptr;

// Journals its Construct, Awake and OnEnable under its object's name.
class Probe : public Component {
public:
    // The text is optional: with no string bound, Construct still runs and journals the bare name,
    // as in "root.Construct".
    ENGINE_INJECT_CONSTRUCT(Component)
    void Construct(Optional<std::string> text) { g_journal->push_back(name() + ".Construct" + (text ? " " + *text.Get() : "")); }

protected:
    void Awake() override { g_journal->push_back(name() + ".Awake"); }
    void OnEnable() override { g_journal->push_back(name() + ".OnEnable"); }
};

// Passing the parent on matters: it is how the instance ends up under the transform given to
// Instantiate.
GameObject* BuildPair(Transform* parent) {
    GameObject* root = GameObject::Create("root", parent);
    root->AddComponent<Probe>();
    GameObject::Create("child", root->transform())->AddComponent<Probe>();
    return root;
}

class PrefabTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        _level = Log::GetLevel();
        // Level None quiets the normal output, while the hook below still receives the warnings
        // the tests look for.
        Log::SetLevel(LogLevel::None);
        _hook = Log::AddHook([this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Warning) logs.emplace_back(message);
        });
        Prefab::Register("Pair", BuildPair);
    }
    void TearDown() override {
        // The world goes first, while the journal pointer its Probes write through is still set;
        // the pointer is cleared last.
        World::Reset();
        PrefabTestAccess::Clear();
        Log::RemoveHook(_hook);
        Log::SetLevel(_level);
        g_journal = nullptr;
    }

    std::vector<std::string> journal;
    std::vector<std::string> logs;

private:
    std::uint64_t _hook = 0;
    LogLevel _level = LogLevel::Info;
};

TEST_F(PrefabTest, InstantiateBuildsUnderTheParentAndWakesTheWholeTreeAfterwardsWithoutInjection) {
    GameObject* holder = GameObject::Create("holder");
    GameObject* root = Prefab::Instantiate("Pair", holder->transform());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform()->parent(), holder->transform());
    // No Construct entries, as no container took part. Both Awakes come before the first OnEnable,
    // so a component may count on the whole tree being awake when it is enabled.
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));
}

TEST_F(PrefabTest, InstantiateWithInjectsBeforeTheTreeWakes) {
    DiContainer container;
    std::string text = "hi";
    container.Bind<std::string>().FromInstance(&text);
    Prefab::InstantiateWith("Pair", nullptr, container);
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Construct hi", "child.Construct hi", "root.Awake", "child.Awake",
                                                 "root.OnEnable", "child.OnEnable"}));
}

TEST_F(PrefabTest, InsideAnOuterScopeTheInstanceWakesWhenThatScopeCloses) {
    DiContainer container;
    {
        World::ConstructionScope scene;
        container.InstantiatePrefab("Pair");
        // Injection does not wait for the outer scope; only Awake and OnEnable do.
        EXPECT_EQ(journal, (std::vector<std::string>{"root.Construct", "child.Construct"}));
    }
    // The two Construct entries plus two Awakes and two OnEnables.
    EXPECT_EQ(journal.size(), 6u);
}

TEST_F(PrefabTest, UnknownNamesAndEmptyResultsLogAndAnswerNull) {
    Prefab::Register("Nothing", [](Transform*) -> GameObject* { return nullptr; });
    DiContainer container;
    EXPECT_FALSE(Prefab::Exists("Missing"));
    // Exists tells only whether a builder is registered, not whether it makes anything.
    EXPECT_TRUE(Prefab::Exists("Nothing"));
    EXPECT_EQ(Prefab::Instantiate("Missing"), nullptr);
    EXPECT_EQ(container.InstantiatePrefab("Missing"), nullptr);
    EXPECT_EQ(Prefab::Instantiate("Nothing"), nullptr);
    // Both routes to an unknown prefab give the same message, once per call. A builder that
    // returns null has a message of its own.
    EXPECT_EQ(logs, (std::vector<std::string>{"[Prefab] Unknown prefab: Missing", "[Prefab] Unknown prefab: Missing",
                                              "[Prefab] The builder of Nothing made no object"}));
    EXPECT_EQ(World::Instance().ObjectCount(), 0u);
}

TEST_F(PrefabTest, RegisteringAgainReplacesTheBuilderAndClearForgetsAll) {
    Prefab::Register("Pair", [](Transform* parent) { return GameObject::Create("replacement", parent); });
    EXPECT_EQ(Prefab::Instantiate("Pair")->name(), "replacement");
    // The hook keeps only warnings and above, so replacing a builder gives exactly one, and the
    // first registration in SetUp gave none.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("Pair registered again"), std::string::npos);

    PrefabTestAccess::Clear();
    EXPECT_FALSE(Prefab::Exists("Pair"));
}

TEST_F(PrefabTest, ABuilderMayInstantiateOtherPrefabsAsItsChildren) {
    Prefab::Register("Outer", [](Transform* parent) {
        GameObject* outer = GameObject::Create("outer", parent);
        outer->AddComponent<Probe>();
        // A plain Instantiate without a container, run while the outer prefab is still being
        // built.
        Prefab::Instantiate("Pair", outer->transform());
        return outer;
    });
    DiContainer container;
    GameObject* outer = container.InstantiatePrefab("Outer");
    ASSERT_EQ(outer->transform()->childCount(), 1u);
    // The inner pair is injected all the same, once per Probe, by the outer call that has the
    // container. Its waking also waits until the whole outer tree is injected.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer.Construct", "root.Construct", "child.Construct", "outer.Awake",
                                                 "root.Awake", "child.Awake", "outer.OnEnable", "root.OnEnable",
                                                 "child.OnEnable"}));
}

} // namespace
