#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

using namespace engine;
using testsupport::TempFolder;

namespace {

class Skin : public Asset {
public:
    void Deserialize(const AssetReader& reader) override { reader.Read("tint", tint); }
    int tint = 0;
};

class Material : public Asset {};

class AssetCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        AssetRegistry::SetRoot(root.path());
        AssetRegistry::RegisterType<Skin>("Skin");
        AssetRegistry::RegisterType<Material>("Material");
    }
    void TearDown() override {
        AssetCatalogue::Reset();
        AssetRegistryTestAccess::Clear();
        World::Reset();
        Time::Reset();
    }
    void Frame() {
        Time::BeginFrame(0.02f);
        AssetCatalogue::ProcessCompletions();
    }
    TempFolder root;
};

} // namespace

TEST_F(AssetCatalogueTest, LoadsCompleteOnALaterFrameInStartOrder) {
    root.Write("Skins/Red.json", R"({"$type": "Skin", "tint": 3})");
    std::vector<std::string> journal;
    auto byPath = AssetCatalogue::LoadAsync<Skin>("Skins/Red");
    auto byReference = AssetCatalogue::LoadAsync<Skin>(AssetReference{"Skins/Red"});
    byPath.OnCompleted([&](const AssetHandle<Skin>& h) { journal.push_back("path " + std::string(StatusName(h.Status()))); });
    byReference.OnCompleted([&](const AssetHandle<Skin>&) { journal.push_back("reference"); });

    AssetCatalogue::ProcessCompletions();
    EXPECT_TRUE(journal.empty()) << "nothing completes in the frame it was started";
    EXPECT_EQ(byPath.Status(), AsyncOperationStatus::None);
    EXPECT_EQ(byPath.Result(), nullptr);

    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"path Succeeded", "reference"}));
    ASSERT_NE(byPath.Result(), nullptr);
    EXPECT_EQ(byPath.Result()->tint, 3);
    EXPECT_EQ(byReference.Result(), byPath.Result());
    EXPECT_EQ(AssetCatalogue::UseCount(byPath.Result()), 2);
    EXPECT_TRUE(AssetCatalogue::Release(byPath.Result()));
    EXPECT_TRUE(AssetCatalogue::Release(byPath.Result()));
    EXPECT_EQ(AssetCatalogue::UseCount(byPath.Result()), 0);
    EXPECT_FALSE(AssetCatalogue::Release(byPath.Result()));
}

TEST_F(AssetCatalogueTest, LoadStartedInACallbackCompletesOnTheNextFrame) {
    root.Write("A.json", R"({"$type": "Skin"})");
    AssetHandle<Skin> second;
    AssetCatalogue::LoadAsync<Skin>("A").OnCompleted([&](const AssetHandle<Skin>&) { second = AssetCatalogue::LoadAsync<Skin>("A"); });
    Frame();
    ASSERT_TRUE(second.IsValid());
    EXPECT_FALSE(second.IsDone());
    Frame();
    EXPECT_EQ(second.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(AssetCatalogue::PendingCount(), 0u);
}

TEST_F(AssetCatalogueTest, FailuresCompleteWithNoResultAndAReason) {
    root.Write("Materials/Gold.json", R"({"$type": "Material"})");
    struct Case {
        const char* label;
        AssetHandle<Skin> handle;
    };
    Case cases[] = {
        {"missing asset", AssetCatalogue::LoadAsync<Skin>("Skins/Absent")},
        {"unset reference", AssetCatalogue::LoadAsync<Skin>(AssetReference{})},
        {"other type", AssetCatalogue::LoadAsync<Skin>("Materials/Gold")},
        {"unknown label", AssetCatalogue::LoadByLabelAsync<Skin>("nothing")},
    };
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(c.handle.IsDone());
        EXPECT_EQ(c.handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(c.handle.Result(), nullptr);
        EXPECT_FALSE(c.handle.Error().empty());
    }
    const AssetHandle<Skin> neverRan;
    EXPECT_EQ(neverRan.Status(), AsyncOperationStatus::None);
    EXPECT_STREQ(StatusName(neverRan.Status()), "None");
}

TEST_F(AssetCatalogueTest, LabelLoadsTheFirstAssetOfTheTypeInPathOrder) {
    root.Write("Skins/B.json", R"({"$type": "Skin", "tint": 2, "$labels": ["skins"]})");
    root.Write("Skins/A.json", R"({"$type": "Material", "$labels": ["skins"]})");
    root.Write("Skins/C.json", R"({"$type": "Skin", "tint": 3, "$labels": ["skins", "rare"]})");
    EXPECT_EQ(AssetCatalogue::PathsWithLabel("skins"), (std::vector<std::string>{"Skins/A", "Skins/B", "Skins/C"}));
    auto skin = AssetCatalogue::LoadByLabelAsync<Skin>("skins");
    auto rare = AssetCatalogue::LoadByLabelAsync<Skin>("rare");
    Frame();
    ASSERT_NE(skin.Result(), nullptr);
    EXPECT_EQ(skin.Result()->path(), "Skins/B");
    ASSERT_NE(rare.Result(), nullptr);
    EXPECT_EQ(rare.Result()->tint, 3);
}

TEST_F(AssetCatalogueTest, InstantiationsAreIndependentObjectsReleasedOneByOne) {
    std::vector<std::string> made;
    AssetCatalogue::SetInstantiator([&](const std::string& key, Transform* parent) -> GameObject* {
        if (key != "Skins/Model") return nullptr;
        made.push_back(key);
        return GameObject::Create(key, parent);
    });
    GameObject* owner = GameObject::Create("owner");
    auto first = AssetCatalogue::InstantiateAsync(AssetReference{"Skins/Model"}, owner->transform());
    auto second = AssetCatalogue::InstantiateAsync(AssetReference{"Skins/Model"}, owner->transform());
    auto unknown = AssetCatalogue::InstantiateAsync(AssetReference{"Skins/Unknown"}, owner->transform());
    EXPECT_TRUE(made.empty());
    Frame();
    ASSERT_NE(first.Result(), nullptr);
    ASSERT_NE(second.Result(), nullptr);
    EXPECT_NE(first.Result(), second.Result());
    EXPECT_EQ(first.Result()->transform()->parent(), owner->transform());
    EXPECT_EQ(unknown.Status(), AsyncOperationStatus::Failed);

    Ref<GameObject> firstRef = first.Result();
    Ref<GameObject> secondRef = second.Result();
    EXPECT_TRUE(AssetCatalogue::ReleaseInstance(first.Result()));
    World::Instance().FlushDestroyed();
    EXPECT_FALSE(firstRef.IsAlive());
    EXPECT_TRUE(secondRef.IsAlive());
    EXPECT_FALSE(AssetCatalogue::ReleaseInstance(owner)) << "not made by the catalogue";
}

TEST_F(AssetCatalogueTest, InstantiationFailsWithoutAnInstantiatorOrWhenTheParentIsGone) {
    GameObject* parent = GameObject::Create("parent");
    auto noInstantiator = AssetCatalogue::InstantiateAsync(AssetReference{"Model"}, nullptr);
    Frame();
    EXPECT_EQ(noInstantiator.Status(), AsyncOperationStatus::Failed);

    AssetCatalogue::SetInstantiator([](const std::string& key, Transform* p) { return GameObject::Create(key, p); });
    auto orphan = AssetCatalogue::InstantiateAsync(AssetReference{"Model"}, parent->transform());
    GameObject::Destroy(parent);
    World::Instance().FlushDestroyed();
    Frame();
    EXPECT_EQ(orphan.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(orphan.Result(), nullptr);
}
