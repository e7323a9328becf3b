/*
 * Covers the shop's preview from the selected skin up to the stages. A listener loads one skin at
 * a time and queues what is picked meanwhile, a manager switches stages on and off as the category
 * changes, and the snake stage hands out random parts and runs its path animation. Recording
 * subclasses stand in for loading and switching, so the tests compare ordered logs. Objects are
 * destroyed through the engine and followed by a Step before the tests check that their handlers
 * are gone.
 */
#include "game/support/BaseShopPreviewListenerTestAccess.h"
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
    // Logs the hash and not the pointer, so the log does not depend on how long the skin lives.
    void ReleaseCurrent(Skin* skin) override { released.push_back(skin->Hash()); }
    void LoadAsset() override { loaded.push_back(CurrentSkin()->Hash()); }
    void SetSkin(Skin*) override {}
};

// Replaces the real switching with a log, so a repeated call shows up as an extra entry and a
// missing one as a shorter list.
class RecordingConductor : public ShopPreviewConductor {
public:
    void SetState(bool enabled) override { states.push_back(enabled); }
    std::vector<bool> states;
};

class ShopPreviewTest : public testsupport::EngineFixture {
protected:
    // The skins are held by unique_ptr, so the returned pointers stay valid as the vector grows.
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
    BaseShopPreviewListenerTestAccess::SetCategoriesInstance(*listener, &category);
    listener->SetLoadLatestQueued(true); // as the shop preview's snake stage sets its listeners
    listener->Initialize(true);
    Skin* a = MakeSkin("a");
    Skin* b = MakeSkin("b");
    Skin* c = MakeSkin("c");

    category.SetValue(a);
    category.SetValue(b);
    category.SetValue(c);
    // The first selection starts loading at once; the next two arrive during that load and start
    // nothing yet.
    EXPECT_EQ(listener->loaded, std::vector<std::string>{"a"});
    listener->Finish();
    // Just the latest waiting selection is kept: c replaced b, so b is never loaded.
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"a", "c"}));
    listener->Finish();
    EXPECT_FALSE(listener->IsLoading());

    // The skin being loaded, asked for once more, loads again afterwards.
    listener->ManuallySetSkin(a);
    // The request matches the skin already loading and still has to be queued rather than dropped
    // as a duplicate.
    listener->ManuallySetSkin(a);
    listener->Finish();
    EXPECT_EQ(listener->loaded, (std::vector<std::string>{"a", "c", "a", "a"}));
    // A skin is released when the next load replaces it: a for c, c for a, then a for its own
    // repeat. The last a is still in use and therefore missing from the list.
    EXPECT_EQ(listener->released, (std::vector<std::string>{"a", "c", "a"}));

    // Destroyed with its scene, it no longer follows the category.
    listener->Finish();
    EXPECT_EQ(category.OnValueChanged.HandlerCount(), 1u);
    engine::GameObject::Destroy(listener->gameObject());
    // The destroyed listener lets go of its handler by the end of this step, so the count is read
    // after it.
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
        // The scope lets the fields be filled in before the new components start up; the manager
        // needs its shop state by then to follow it.
        engine::World::ConstructionScope scope;
        snakeStage = engine::GameObject::Create("SnakeStage")->AddComponent<RecordingConductor>();
        snakeExtra = engine::GameObject::Create("SnakeExtra")->AddComponent<RecordingConductor>();
        foodStage = engine::GameObject::Create("FoodStage")->AddComponent<RecordingConductor>();
        manager = engine::GameObject::Create("Preview")->AddComponent<ShopPreviewManager>();
        manager->shopState = &shopState;
        // The snakes category appears twice, so one selection has to drive both of its stages, and
        // the order of entries must not matter.
        manager->shopPreviewDatas = {{&snakes, snakeStage}, {&food, foodStage}, {&snakes, snakeExtra}};
    }
    // Without a screen the manager follows its own handler directly.
    shopState.OnEnter.Invoke();
    manager->OnCategoryChanged(&food);
    // Stages of other categories are told to switch off even though they were never on, which is
    // why their logs already hold one false.
    EXPECT_EQ(snakeStage->states, std::vector<bool>{false});
    EXPECT_EQ(foodStage->states, std::vector<bool>{true});
    EXPECT_EQ(snakeExtra->states, std::vector<bool>{false});

    manager->OnCategoryChanged(&boosters); // no stage: the food stays
    // A category without a stage sends no calls at all: the food stage's log keeps its single
    // entry.
    EXPECT_EQ(foodStage->states.size(), 1u);
    manager->OnCategoryChanged(&snakes);
    EXPECT_EQ(snakeStage->states, (std::vector<bool>{false, true}));
    EXPECT_EQ(snakeExtra->states, (std::vector<bool>{false, true}));
    EXPECT_EQ(foodStage->states, (std::vector<bool>{true, false}));

    // Leaving the shop switches off every stage, whichever category was selected last.
    shopState.OnExit.Invoke();
    EXPECT_EQ(snakeStage->states.back(), false);
    EXPECT_EQ(snakeExtra->states.back(), false);
    EXPECT_EQ(foodStage->states.back(), false);
    engine::GameObject::Destroy(manager->gameObject());
    Step();
    // The shop state outlives the manager, so a handler left behind would call into a destroyed
    // object on the next entry.
    EXPECT_FALSE(shopState.OnEnter.HasHandlers());
}

} // namespace

#include "game/Scripts/Core/Gameplay/Skins/SnakeSkinListener.h"
#include "game/Scripts/Core/Shop/SnakeShopPreviewConductor.h"

#include "engine/scene/PathAnimation.h"

namespace {

TEST_F(ShopPreviewTest, EveryFewSnakePartsShowARandomVariantAndTheStageRunsOnlyWhileOn) {
    struct Case {
        int frequency;
        std::vector<bool> random; // listeners 1 to 8
    };
    // The flags are set where the listener's number plus one divides by the frequency: for 3 these
    // are listeners 2, 5 and 8, for 2 the odd ones, for 1 all of them. A frequency of 0 marks
    // none, so it has to be caught before any remainder is taken.
    const Case cases[] = {
        {3, {false, true, false, false, true, false, false, true}},
        {1, {true, true, true, true, true, true, true, true}},
        {2, {true, false, true, false, true, false, true, false}},
        {0, {false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SnakeShopPreviewConductor* stage = nullptr;
        engine::PathAnimation* path = nullptr;
        {
            engine::World::ConstructionScope scope;
            stage = engine::GameObject::Create("SnakeStage")->AddComponent<SnakeShopPreviewConductor>();
            stage->randomPartFrequency = c.frequency;
            // The path hangs under the stage and the parts under the path, so destroying the stage
            // at the end of a round removes the whole tree.
            path = engine::GameObject::Create("Path", stage->transform())->AddComponent<engine::PathAnimation>();
            path->waypoints = {{0, 0, 0}, {2, 0, 0}};
            stage->snakeAnimates = {path};
            for (int i = 0; i < 8; ++i) {
                stage->snakeSkinListeners.emplace_back(
                    engine::GameObject::Create("Part" + std::to_string(i), path->transform())->AddComponent<SnakeSkinListener>());
            }
        }
        // The random flags are handed out as the stage starts up, which this frame allows for.
        Step();
        for (std::size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(stage->snakeSkinListeners[i]->RandomPart(), c.random[i]) << "frequency " << c.frequency << " listener " << i + 1;
        }
        stage->SetState(true);
        EXPECT_TRUE(path->IsPlaying());
        // The stage switches its listeners' game objects along with the animation; the first is
        // checked when on and the last when off.
        EXPECT_TRUE(stage->snakeSkinListeners[0]->gameObject()->activeSelf());
        stage->SetState(false);
        EXPECT_FALSE(path->IsPlaying());
        EXPECT_FALSE(stage->snakeSkinListeners[7]->gameObject()->activeSelf());
        engine::GameObject::Destroy(stage->gameObject());
        Step();
    }
}

} // namespace
