#include "game/support/EngineFixture.h"

#include "game/Scripts/Core/Gameplay/Skins/BaseShopPreviewListener.h"
#include "game/Scripts/Core/Shop/CategoryInstance.h"
#include "game/Scripts/Core/Shop/ShopPreviewConductor.h"
#include "game/Scripts/Core/Shop/ShopPreviewManager.h"
#include "game/Scripts/Services/StateMachine/States/AssetState.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// Records what it loads; a load ends only when the test says so.
class RecordingListener : public BaseShopPreviewListener<Skin> {
public:
    void Finish() { OnLoadingComplete(); }

    std::vector<std::string> loaded;
    std::vector<std::string> released;

protected:
    void ReleaseCurrent(Skin* skin) override { released.push_back(skin->Hash()); }
    void LoadAsset() override { loaded.push_back(CurrentSkin()->Hash()); }
    void SetSkin(Skin*) override {}
};

class RecordingConductor : public ShopPreviewConductor {
public:
    void SetState(bool enabled) override { states.push_back(enabled); }
    std::vector<bool> states;
};

class ShopPreviewTest : public testsupport::EngineFixture {
protected:
    Skin* MakeSkin(const std::string& hash) {
        skins.push_back(std::make_unique<Skin>());
        skins.back()->SetHash(hash);
        return skins.back().get();
    }

    std::vector<std::unique_ptr<Skin>> skins;
};

TEST_F(ShopPreviewTest, AQuickRunOfSelectionsEndsOnTheLatestAndARepeatLoadsAgain) {
    CategoryInstance category;
    auto* listener = engine::GameObject::Create("Part")->AddComponent<RecordingListener>();
    listener->_categoriesInstance = &category;
    listener->SetLoadLatestQueued(true); // as the shop preview's snake stage sets its listeners
    listener->Initialize(true);
    Skin* a = MakeSkin("a");
    Skin* b = MakeSkin("b");
    Skin* c = MakeSkin("c");

    category.SetValue(a);
    category.SetValue(b);
    category.SetValue(c);
    EXPECT_EQ(listener->loaded, std::vector<std::string>{"a"});
    listener->Finish();
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"a", "c"}));
    listener->Finish();
    EXPECT_FALSE(listener->IsLoading());

    // The skin being loaded, asked for once more, loads again afterwards.
    listener->ManuallySetSkin(a);
    listener->ManuallySetSkin(a);
    listener->Finish();
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"a", "c", "a", "a"}));
    EXPECT_EQ(listener->released, (std::vector<std::string>{"a", "c", "a"}));

    // Destroyed with its scene, it no longer follows the category.
    listener->Finish();
    EXPECT_EQ(category.OnValueChanged.HandlerCount(), 1u);
    engine::GameObject::Destroy(listener->gameObject());
    Step();
    EXPECT_EQ(category.OnValueChanged.HandlerCount(), 0u);
    category.SetValue(b); // reaches no destroyed listener
}

TEST_F(ShopPreviewTest, TheStagesFollowTheShopsCategoriesWhileTheShopIsOpen) {
    AssetState shopState;
    CategoryInstance snakes;
    CategoryInstance food;
    CategoryInstance boosters;
    ShopPreviewManager* manager = nullptr;
    RecordingConductor* snakeStage = nullptr;
    RecordingConductor* snakeExtra = nullptr;
    RecordingConductor* foodStage = nullptr;
    {
        engine::World::ConstructionScope scope;
        snakeStage = engine::GameObject::Create("SnakeStage")->AddComponent<RecordingConductor>();
        snakeExtra = engine::GameObject::Create("SnakeExtra")->AddComponent<RecordingConductor>();
        foodStage = engine::GameObject::Create("FoodStage")->AddComponent<RecordingConductor>();
        manager = engine::GameObject::Create("Preview")->AddComponent<ShopPreviewManager>();
        manager->shopState = &shopState;
        manager->shopPreviewDatas = {{&snakes, snakeStage}, {&food, foodStage}, {&snakes, snakeExtra}};
    }
    // Without a screen the manager follows its own handler directly.
    shopState.OnEnter.Invoke();
    manager->OnCategoryChanged(&food);
    EXPECT_EQ(snakeStage->states, std::vector<bool>{false});
    EXPECT_EQ(foodStage->states, std::vector<bool>{true});
    EXPECT_EQ(snakeExtra->states, std::vector<bool>{false});

    manager->OnCategoryChanged(&boosters); // no stage: the food stays
    EXPECT_EQ(foodStage->states.size(), 1u);
    manager->OnCategoryChanged(&snakes);
    EXPECT_EQ(snakeStage->states, (std::vector<bool>{false, true}));
    EXPECT_EQ(snakeExtra->states, (std::vector<bool>{false, true}));
    EXPECT_EQ(foodStage->states, (std::vector<bool>{true, false}));

    shopState.OnExit.Invoke();
    EXPECT_EQ(snakeStage->states.back(), false);
    EXPECT_EQ(snakeExtra->states.back(), false);
    EXPECT_EQ(foodStage->states.back(), false);
    engine::GameObject::Destroy(manager->gameObject());
    Step();
    EXPECT_FALSE(shopState.OnEnter.HasHandlers());
}

} // namespace
