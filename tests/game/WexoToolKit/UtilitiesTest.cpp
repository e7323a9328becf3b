/*
 * Checks small helpers: text and JSON formatting, store product types, handing work to the main
 * thread, and the loading text. The last two depend on frames, so those tests step the engine and
 * compare what happened before and after.
 */
#include "ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/Extensions.h"
#include "game/WexoToolKit/UIElements/LoadingScreen.h"
#include "game/support/MainThreadDispatcherTestAccess.h"

#include "engine/core/GameObject.h"

#include <stdexcept>
#include <thread>

namespace game::testing {
namespace {

class UtilitiesTest : public ToolkitTest {};

TEST_F(UtilitiesTest, FormatToLowerWithUnderscore) {
    // Each capital after the first character starts a new word, so "ABC" gives three. A capital
    // that already follows an underscore adds no second one.
    const std::pair<const char*, const char*> cases[] = {
        {"LevelStart", "level_start"}, {"ABC", "a_b_c"}, {"", ""}, {"Already_Split", "already_split"}, {"lower", "lower"}};
    for (const auto& [input, expected] : cases) EXPECT_EQ(Extensions::FormatToLowerWithUnderscore(input), expected) << input;
}

TEST_F(UtilitiesTest, ValueListsAsTextAndJsonKeepTheirOrder) {
    const DesignEventValueList values{{"Zeta", "One"}, {"alpha", "Two"}};
    // The text form lowers keys and values and keeps a separator after the last pair, while the
    // JSON form leaves the case alone.
    EXPECT_EQ(Extensions::FormatToLowerStringWithColon(values), "zeta:one, alpha:two, ");
    EXPECT_EQ(Extensions::ToJson(values), R"({"Zeta":"One","alpha":"Two"})");
}

TEST_F(UtilitiesTest, ProductTypeFromTheStore) {
    EXPECT_EQ(Utils::ToWexoProductType(0), ProductType::Consumable);
    EXPECT_EQ(Utils::ToWexoProductType(2), ProductType::Subscription);
    // The value just past the last one used here throws instead of falling back to a type.
    EXPECT_THROW(Utils::ToWexoProductType(3), std::out_of_range);
}

TEST_F(UtilitiesTest, DispatcherDropsActionsUntilTheMainThreadIsCaptured) {
    // Without a captured main thread an action is dropped and logged, not kept: after the later
    // capture the count reaches 1, not 2.
    MainThreadDispatcherTestAccess::ForgetCapture();
    int runs = 0;
    MainThreadDispatcher::ContinueOnMainThread([&] { ++runs; });
    Step(2);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Contains(errorLines, "MainThreadDispatcher: Action is null"));

    MainThreadDispatcher::CaptureMainThread();
    std::thread other([&] { MainThreadDispatcher::ContinueOnMainThread([&] { ++runs; }); });
    // Joining makes sure the action is queued before the count is read. It is still 0, since
    // queued work waits for the next frame.
    other.join();
    EXPECT_EQ(runs, 0);
    Step(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(UtilitiesTest, LoadingTextCyclesInRealTimeWhilePaused) {
    engine::GameObject* object = engine::GameObject::Create("ToolkitLoading");
    auto* screen = object->AddComponent<UIElements::BasicLoadingScreen>();
    // With scaled time stopped, only real time can move the text. Each 0.2 s step adds a dot, and
    // after three it starts over.
    engine::Time::SetTimeScale(0.0f);
    screen->Show();
    std::vector<std::string> seen{screen->loadingText()};
    for (int i = 0; i < 5; ++i) {
        Step(1, 0.2f);
        seen.push_back(screen->loadingText());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading", "Loading."}));
    engine::Ref<engine::GameObject> alive = object;
    screen->Hide();
    Step(1);
    EXPECT_FALSE(alive.IsAlive());
    // The time scale is shared engine state and would otherwise stay at zero.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace game::testing
