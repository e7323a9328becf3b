/*
 * Checks that the items of a screen pop in one after another, driven by the screen's show and hide
 * events. showStarted sets the items to zero, showFinished starts the sequence, and hideFinished
 * stops items that have not begun. The fixture builds the screen and keeps the item transforms, so
 * a test can compare their scales in order at chosen times.
 */
#include "game/Modules/UIModule/UiModuleFixture.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Modules/UIModule/Scripts/Components/AppearAllItemsAnim.h"
#include "game/Modules/UIModule/Scripts/Screens/BaseScreen.h"
#include "game/support/AppearAllItemsAnimTestAccess.h"
#include "game/support/BaseScreenTestAccess.h"

#include "engine/core/Transform.h"

#include <vector>

namespace {

class AppearAllItemsAnimTest : public uimodule::UiModuleFixture {
protected:
    // A screen object carrying the appear animation over `count` items of scale 2.
    game::AppearAllItemsAnim* MakeScreen(int count, float gap = 0.1f) {
        // Stays open until the function returns, so the exitable state, gap and items are all in
        // place when it closes.
        engine::World::ConstructionScope scope;
        engine::GameObject* object = MakeUiObject("Screen");
        screen = object->AddComponent<game::BaseScreen>();
        game::BaseScreenTestAccess::SetExitableState(*screen, a);
        auto* appear = object->AddComponent<game::AppearAllItemsAnim>();
        game::AppearAllItemsAnimTestAccess::SetDurationToNextAnim(*appear, gap);
        for (int i = 0; i < count; ++i) {
            engine::GameObject* item = MakeUiObject("Item" + std::to_string(i), object->transform());
            // A scale other than 1 shows that the items return to their own recorded scale and not
            // to a fixed one.
            item->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
            items.push_back(item->transform());
            game::AppearAllItemsAnimTestAccess::AddObject(*appear, item->transform());
        }
        return appear;
    }

    std::vector<float> Scales() const {
        std::vector<float> scales;
        for (engine::Transform* item : items) scales.push_back(item->localScale().x);
        return scales;
    }

    game::BaseScreen* screen = nullptr;
    std::vector<engine::Transform*> items;
};

TEST_F(AppearAllItemsAnimTest, AnimationTimeIsNeverNegative) {
    // n items: n × 0.14 + n × 0.1 − 1, and 0 where that would be a negative wait.
    struct Case {
        int items;
        float seconds;
    };
    // With 3 items, 0.42 + 0.3 - 1 is -0.28, which becomes 0; with 5, 0.7 + 0.5 - 1 gives 0.2;
    // with 10, 1.4 + 1 - 1 gives 1.4.
    for (const Case& c : {Case{0, 0.0f}, Case{3, 0.0f}, Case{5, 0.2f}, Case{10, 1.4f}}) {
        game::AppearAllItemsAnim* appear = MakeScreen(c.items);
        EXPECT_NEAR(appear->GetAnimationTime(), c.seconds, 1e-4f) << c.items << " items";
        // A negative item duration pushes the sum far below zero, so the lower bound is tested
        // apart from the item count.
        game::AppearAllItemsAnimTestAccess::SetAnimItemDuration(*appear, -5.0f);
        EXPECT_GE(appear->GetAnimationTime(), 0.0f);
        // MakeScreen appends to this list, so the transforms of the previous case are dropped
        // before the next one.
        items.clear();
    }
}

TEST_F(AppearAllItemsAnimTest, ItemsPopInOneAfterAnotherToTheirRecordedScale) {
    MakeScreen(3);
    screen->showStarted.Invoke();
    EXPECT_EQ(Scales(), (std::vector<float>{0.0f, 0.0f, 0.0f}));
    screen->showFinished.Invoke();
    Step(3); // 0.048 s: only the first has begun
    const std::vector<float> early = Scales();
    EXPECT_GT(early[0], 0.0f);
    EXPECT_EQ(early[1], 0.0f);
    EXPECT_EQ(early[2], 0.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(Scales(), (std::vector<float>{2.0f, 2.0f, 2.0f}));
}

TEST_F(AppearAllItemsAnimTest, HidingMidwayLeavesTheRestAtZeroAndTheNextShowStartsOver) {
    MakeScreen(4);
    screen->showStarted.Invoke();
    screen->showFinished.Invoke();
    Step(8); // 0.128 s: the first one popping, the second not yet started
    // The pop already under way runs on to full scale, while the third and fourth items never
    // start. The second is not checked.
    screen->hideFinished.Invoke();
    StepSeconds(0.6f);
    std::vector<float> scales = Scales();
    EXPECT_NEAR(scales[0], 2.0f, 1e-4f);
    EXPECT_EQ(scales[2], 0.0f);
    EXPECT_EQ(scales[3], 0.0f);

    screen->showStarted.Invoke();
    EXPECT_EQ(Scales(), (std::vector<float>{0.0f, 0.0f, 0.0f, 0.0f})) << "every item is zeroed again";
    screen->showFinished.Invoke();
    // 0.032 s is enough for the first item to move and too short for the second to begin.
    Step(2);
    scales = Scales();
    EXPECT_GT(scales[0], 0.0f) << "starting from the first";
    EXPECT_EQ(scales[1], 0.0f);
}

} // namespace
