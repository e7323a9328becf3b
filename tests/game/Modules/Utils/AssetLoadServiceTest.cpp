/*
 * Checks the asynchronous loader by starting requests, stepping the engine and looking at what the
 * callbacks received. Callbacks run during later steps and write to locals captured by reference,
 * so those locals must outlive the steps. The cases cover a missing asset, a found one, and two
 * instances made from one reference.
 */
#include "game/support/EngineFixture.h"

#include "game/Modules/Utils/AssetLoadService.h"
#include "game/Scripts/Core/Shop/Skin.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

using namespace game;

namespace {

using AssetLoadServiceTest = testsupport::EngineFixture;

TEST_F(AssetLoadServiceTest, AMissingAssetGivesTheCallbackNothingThenOneErrorNamingTheStatus) {
    std::vector<std::string> order;
    testsupport::LogCapture log(engine::LogLevel::Error);
    AssetLoadService::LoadAssetAsyncByPath<Skin>("Shop/Skins/Nowhere", [&](Skin* skin) {
        order.push_back(skin ? "skin" : "none");
        // Records how many errors existed when the callback ran, to be compared with the count
        // after loading.
        order.push_back("errors so far: " + std::to_string(log.lines.size()));
    });
    EXPECT_TRUE(order.empty()) << "completion comes on a later frame";
    Step(2);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "none");
    // One error must follow the callback: with one line at the end, the callback has to have seen
    // 1 - 1 = 0.
    EXPECT_EQ(order[1], "errors so far: " + std::to_string(log.lines.size() - 1)) << "the callback runs before the error line";
    EXPECT_TRUE(log.Has({"[AssetLoadService]", "Failed"}));
}

TEST_F(AssetLoadServiceTest, AFoundAssetLogsNothing) {
    Skin* loaded = nullptr;
    testsupport::LogCapture log(engine::LogLevel::Error);
    AssetLoadService::LoadAssetAsyncByPath<Skin>("Shop/Skins/SnakeTiger", [&](Skin* skin) { loaded = skin; });
    Step(2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Hash(), "snake_tiger");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(AssetLoadServiceTest, TwoInstantiationsOfOneReferenceAreIndependent) {
    engine::Prefab::Register("Test/Model", [](engine::Transform* parent) { return engine::GameObject::Create("Model", parent); });
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < 2; ++i) {
        AssetLoadService::InstantiateAsync({"Test/Model"}, [&](engine::GameObject* object) { made.push_back(object); }, parent->transform());
    }
    Step(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[0], made[1]);
    EXPECT_EQ(made[0]->transform()->parent(), parent->transform());
    // Taken before the release, since the raw pointer in made cannot tell whether its object still
    // exists.
    engine::Ref<engine::GameObject> first = made[0];
    AssetLoadService::Release(made[0]);
    Step();
    EXPECT_FALSE(first.IsAlive());
    // Two children minus the released one leaves 1, so the second instance survived.
    EXPECT_EQ(parent->transform()->childCount(), 1u);
}

} // namespace
