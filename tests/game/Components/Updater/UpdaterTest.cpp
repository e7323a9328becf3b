/*
 * Checks that an installer builds two frame updaters and binds them in a container, one that ticks
 * from the start and one that ticks only while switched on, and how a callback list behaves when
 * it is changed during a run. The updater tests install into the fixture's container first, then
 * resolve an updater, register ticks and step frames.
 */
#include "game/Components/Helpers/HeadlessGameFixture.h"

#include "game/Components/Updater/SceneUpdater.h"
#include "game/Components/Updater/UpdaterInstaller.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"

using namespace engine;
using namespace game;

namespace {

class UpdaterTest : public helperstest::HeadlessGameFixture {
protected:
    void Install() {
        GameObject* context = GameObject::Create("Context");
        installer = context->AddComponent<UpdaterInstaller>();
        container.Install(*installer);
    }
    DiContainer container;
    UpdaterInstaller* installer = nullptr;
};

TEST_F(UpdaterTest, TheAlwaysRunningUpdaterTicksEveryFrameAndTheRoundOneOnlyWhenSwitchedOn) {
    Install();
    IUpdater* always = container.Resolve<IUpdater>();
    IUpdater* round = container.Resolve<IUpdater>(UpdaterType::OnlyRound);
    ASSERT_NE(always, nullptr);
    ASSERT_NE(round, nullptr);
    EXPECT_NE(always, round);
    EXPECT_EQ(container.Resolve<IUpdater>(), always); // one instance per binding

    int alwaysTicks = 0;
    int roundTicks = 0;
    always->OnUpdate().Add([&alwaysTicks] { ++alwaysTicks; });
    round->OnUpdate().Add([&roundTicks] { ++roundTicks; });
    // Eight frames pass in all, 3 + 2 + 2 + 1, and the always-running updater counts each of them.
    // The round one counts just the 2 + 1 stepped while it is on.
    Step(3);
    EXPECT_EQ(alwaysTicks, 3);
    EXPECT_EQ(roundTicks, 0);
    round->SetState(true);
    Step(2);
    EXPECT_EQ(roundTicks, 2);
    round->SetState(false);
    Step(2);
    EXPECT_EQ(roundTicks, 2);
    round->SetState(true);
    Step(1);
    EXPECT_EQ(roundTicks, 3); // the tick stayed registered
    EXPECT_EQ(alwaysTicks, 8);
}

TEST_F(UpdaterTest, UpdatersAreNamedChildrenOfTheInstaller) {
    Install();
    Transform* root = installer->transform();
    ASSERT_EQ(root->childCount(), 2u);
    EXPECT_EQ(root->GetChild(0)->gameObject()->name(), "SceneUpdater_NoRestrictions");
    EXPECT_EQ(root->GetChild(1)->gameObject()->name(), "SceneUpdater_OnlyRound");
    EXPECT_TRUE(root->GetChild(0)->gameObject()->GetComponent<SceneUpdater>()->IsActive());
    EXPECT_FALSE(root->GetChild(1)->gameObject()->GetComponent<SceneUpdater>()->IsActive());
    EXPECT_EQ(EnumName(UpdaterType::Unknown), "Unknown");
    EXPECT_EQ(static_cast<int>(UpdaterType::Max), 2);
}

TEST_F(UpdaterTest, TicksRunInOrderAndMayBeRemovedWhileRunning) {
    UpdateCallbackList list;
    std::vector<int> calls;
    // Declared before the first tick, which captures it by reference and so sees the token
    // assigned further down.
    UpdateCallbackList::Token second = 0;
    list.Add([&] {
        calls.push_back(1);
        list.Remove(second); // removed during the run: not called in it
        list.Add([&] { calls.push_back(3); }); // added during the run: first runs next time
    });
    second = list.Add([&] { calls.push_back(2); });
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The first tick runs again and adds another 3, which waits for a later run. The one added
    // last time is called, giving 1, 3.
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_FALSE(list.Remove(second));
    // A null callback isn't registered and yields token 0.
    EXPECT_EQ(list.Add(nullptr), 0u);
}

TEST_F(UpdaterTest, AMissingTemplateLogsAndBindsNothing) {
    GameObject* context = GameObject::Create("Context");
    auto* broken = context->AddComponent<UpdaterInstaller>();
    // Set before Install, which is when the template is needed.
    broken->sceneUpdaterTemplate = "Test/NoSuchTemplate";
    container.Install(*broken);
    EXPECT_FALSE(container.HasBinding<IUpdater>());
    EXPECT_EQ(CountLogs(LogLevel::Error, "[UpdaterInstaller]"), 1);
}

} // namespace
