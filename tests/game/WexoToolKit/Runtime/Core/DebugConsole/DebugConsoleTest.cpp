/*
 * Tests the path from a debug panel command to the event it raises, and the conditions under which
 * the console starts at all. Panel options registered with the overlay lead to DebugConsole, which
 * reaches the handler's events only after a launcher's Start has connected it. The fixture listens
 * to those events and logs each under a short name. Console, panel and handler are shared by the
 * whole process, so they are reset or unsubscribed around every test, and the launch tests judge
 * by the overlay's start count.
 */
#include "../../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsole.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugConsoleLauncher.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsole/DebugPanelOptions.h"
#include "game/WexoToolKit/Runtime/Core/DebugConsoleHandler.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/support/DebugConsoleTestAccess.h"
#include "game/support/EventsObserverTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/debug/DebugOverlay.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/StoredSettings.h"

#include <any>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// Records which of the handler's class-wide events were raised, and the level values.
class DebugConsoleTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // Drops what an earlier test may have left, so each test begins with no connected handler
        // and no panel.
        DebugConsoleTestAccess::ForgetConsole();
        DebugConsoleTestAccess::ForgetPanel();
        DebugConsoleHandler& handler = DebugConsoleHandler::Instance();
        // The position is the key: 0 complete, 1 fail, 2 next, 3 mediation. TearDown unsubscribes
        // by these indexes, so both lists have to change together.
        _tokens = {handler.OnCompleteLevel.Subscribe([this] { raised.push_back("complete"); }),
                   handler.OnFailLevel.Subscribe([this] { raised.push_back("fail"); }),
                   handler.OnNextLevelClick.Subscribe([this] { raised.push_back("next"); }),
                   handler.OnShowMediationDebugger.Subscribe([this] { raised.push_back("mediation"); })};
        _levelToken = handler.OnLevelClick.Subscribe([this](const std::any& level) {
            raised.push_back("level");
            // Throws std::bad_any_cast unless the value is exactly a std::string, so this also
            // pins the type the event carries; a bare string literal would not pass.
            levels.push_back(std::any_cast<std::string>(level));
        });
    }

    void TearDown() override {
        DebugConsoleHandler& handler = DebugConsoleHandler::Instance();
        // The lambdas capture this fixture while the handler lives on, so one left subscribed
        // would later be called on a destroyed object.
        handler.OnCompleteLevel.Unsubscribe(_tokens[0]);
        handler.OnFailLevel.Unsubscribe(_tokens[1]);
        handler.OnNextLevelClick.Unsubscribe(_tokens[2]);
        handler.OnShowMediationDebugger.Unsubscribe(_tokens[3]);
        handler.OnLevelClick.Unsubscribe(_levelToken);
        DebugConsoleTestAccess::ForgetConsole();
        DebugConsoleTestAccess::ForgetPanel();
        ToolkitTest::TearDown();
    }

    static void RaiseConfigUpdated() {
        EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
    }

    std::vector<std::string> raised;
    std::vector<std::string> levels;

private:
    std::vector<engine::SubscriptionToken> _tokens;
    engine::SubscriptionToken _levelToken = 0;
};

TEST_F(DebugConsoleTest, EachPanelCommandReachesItsEvent) {
    // Category and command together address an option; event is the short name that the fixture's
    // listeners push.
    struct Case {
        const char* category;
        const char* command;
        const char* event;
    };
    const Case cases[] = {
        {"apploving_settings", "ShowMediationDebugger", "mediation"},
        {"load_next_level", "LoadNextLevel", "next"},
        {"current_level", "CompleteLevel", "complete"},
        {"current_level", "FailLevel", "fail"},
        {"load_level", "LoadLevel", "level"},
    };
    DebugPanelOptions::Register();
    EditorImplementation().Start(DebugConsoleHandler::Instance());
    for (const Case& c : cases) {
        // Emptied for each case, so the comparison below shows that the command raised its own
        // event once and none of the other four.
        raised.clear();
        ASSERT_TRUE(engine::DebugOverlay::RunCommand(c.category, c.command)) << c.command;
        EXPECT_EQ(raised, std::vector<std::string>{c.event}) << c.command;
    }
    // LoadNextLevel does exist, but under load_next_level, so the refusal comes from the category.
    EXPECT_FALSE(engine::DebugOverlay::RunCommand("current_level", "LoadNextLevel")) << "a command lives under its own category only";
}

TEST_F(DebugConsoleTest, LoadLevelPassesTheTypedTextUnchanged) {
    DebugPanelOptions::Register();
    EditorImplementation().Start(DebugConsoleHandler::Instance());
    // Run before anything is typed, which gives the empty first entry in levels. The second run
    // passes on " 12b" with its leading space and letter, so the text is neither trimmed nor
    // parsed.
    engine::DebugOverlay::RunCommand("load_level", "LoadLevel");
    ASSERT_TRUE(engine::DebugOverlay::SetText("load_level", "InputValue", " 12b"));
    engine::DebugOverlay::RunCommand("load_level", "LoadLevel");
    EXPECT_EQ(levels, (std::vector<std::string>{"", " 12b"}));
    EXPECT_EQ(DebugPanelOptions::Current()->InputValue(), " 12b");
}

TEST_F(DebugConsoleTest, CommandsBeforeTheConsoleStartsDoNothing) {
    DebugPanelOptions::Register();
    // The commands are still found and run, because the panel is registered; what is absent is a
    // handler to pass them on to.
    for (const char* command : {"CompleteLevel", "FailLevel"}) EXPECT_TRUE(engine::DebugOverlay::RunCommand("current_level", command));
    DebugConsole::LoadLevel(std::string("3"));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(engine::DebugOverlay::IsStarted());
}

TEST_F(DebugConsoleTest, WithTheFlagNeverTrueTheConsoleNeverOpens) {
    // The first function answers the remote flag, the second whether this device allows the
    // console. Here the device allows it, so the flag alone keeps it shut.
    RemoteConfigImplementation launcher([] { return false; }, [] { return true; });
    launcher.Start(DebugConsoleHandler::Instance());
    for (int update = 0; update < 3; ++update) RaiseConfigUpdated();
    EXPECT_FALSE(DebugConsole::HasHandler());
    EXPECT_FALSE(engine::DebugOverlay::IsStarted());
    engine::DebugOverlay::Open();
    EXPECT_FALSE(engine::DebugOverlay::IsOpen()) << "the trigger does nothing until the console started";
}

TEST_F(DebugConsoleTest, TheConsoleOpensAtTheFirstUpdateThatTurnsTheFlagOn) {
    bool isDebug = false;
    // The flag is captured by reference, so the launcher sees the change made further down when it
    // asks again at the next update.
    RemoteConfigImplementation launcher([&] { return isDebug; }, [] { return true; });
    launcher.Start(DebugConsoleHandler::Instance());
    RaiseConfigUpdated();
    EXPECT_FALSE(engine::DebugOverlay::IsStarted());
    isDebug = true;
    RaiseConfigUpdated();
    EXPECT_EQ(engine::DebugOverlay::StartCount(), 1);
    // Shows that the start also connected the handler, not just the overlay.
    DebugConsole::FailLevel();
    EXPECT_EQ(raised, std::vector<std::string>{"fail"});
    RaiseConfigUpdated();
    EXPECT_EQ(engine::DebugOverlay::StartCount(), 2) << "every update with the flag on starts the overlay again";
}

TEST_F(DebugConsoleTest, TheRemoteFlagOpensTheConsoleOnlyWhereTheDeviceAllowsIt) {
    struct Case {
        bool flagAtStart;
        bool allowedHere;
        int startsAfterUpdate;
    };
    // Only an allowed device ever starts the console. With the flag on from the beginning, Start
    // adds one and the update adds none; with the flag off at first, Start adds none and the
    // update adds one. Without permission both differences are 0.
    for (const Case c : {Case{true, false, 0}, Case{false, false, 0}, Case{true, true, 1}, Case{false, true, 0}}) {
        DebugConsoleTestAccess::ForgetConsole();
        // The previous case's launcher captured locals of its own loop pass by reference, so its
        // subscription must not be around to answer this case's update.
        EventsObserverTestAccess::Forget();
        bool isDebug = c.flagAtStart;
        // The count keeps running from case to case, so only differences are compared.
        const int atStart = engine::DebugOverlay::StartCount();
        RemoteConfigImplementation launcher([&] { return isDebug; }, [&] { return c.allowedHere; });
        launcher.Start(DebugConsoleHandler::Instance());
        EXPECT_EQ(engine::DebugOverlay::StartCount() - atStart, c.flagAtStart && c.allowedHere ? 1 : 0);
        isDebug = true;
        const int before = engine::DebugOverlay::StartCount();
        RaiseConfigUpdated();
        EXPECT_EQ(engine::DebugOverlay::StartCount() - before, c.flagAtStart ? 0 : (c.allowedHere ? 1 : 0))
            << "flag at start " << c.flagAtStart << ", allowed " << c.allowedHere;
        if (!c.allowedHere) {
            EXPECT_FALSE(DebugConsole::HasHandler());
        }
    }
}

TEST_F(DebugConsoleTest, OnlyTheLocalSettingAllowsTheConsoleBeyondADebugBuild) {
    // With nothing stored the setting counts as off. IsAllowedHere is checked only with the
    // setting at 1.
    EXPECT_FALSE(DebugConsoleLauncher::IsAllowedLocally());
    engine::StoredSettings::SetInt(DebugConsoleLauncher::LOCAL_SETTING, 1);
    EXPECT_TRUE(DebugConsoleLauncher::IsAllowedLocally());
    EXPECT_TRUE(DebugConsoleLauncher::IsAllowedHere());
    engine::StoredSettings::SetInt(DebugConsoleLauncher::LOCAL_SETTING, 2);
    EXPECT_FALSE(DebugConsoleLauncher::IsAllowedLocally()) << "only 1 asks for it";
}

TEST_F(DebugConsoleTest, AFlagAlreadyOnOpensAtOnceAndFollowsNoUpdates) {
    RemoteConfigImplementation launcher([] { return true; }, [] { return true; });
    launcher.Start(DebugConsoleHandler::Instance());
    EXPECT_EQ(engine::DebugOverlay::StartCount(), 1);
    // A launcher that had to wait for its flag starts the overlay at each such update; this one
    // opened in Start, so the count stays at 1.
    RaiseConfigUpdated();
    EXPECT_EQ(engine::DebugOverlay::StartCount(), 1);
}

TEST_F(DebugConsoleTest, InThisEditionTheStartedToolkitKeepsTheConsoleClosed) {
    Toolkit().Initilize(nullptr).Forget();
    ASSERT_TRUE(StepUntil([&] { return Toolkit().wasInitialized(); }, 60));
    // Extra steps after initialization give late start-up work a chance to open the console before
    // the test says it is closed.
    Step(10);
    EXPECT_FALSE(engine::DebugOverlay::IsStarted());
    EXPECT_FALSE(DebugConsole::HasHandler());
}

TEST_F(DebugConsoleTest, ThePanelIsRegisteredOnceWhenTheFirstSceneHasLoaded) {
    // The name is captured by value because the callback runs at load time, after this loop has
    // ended.
    for (const char* name : {"ConsoleFirst", "ConsoleSecond"})
        engine::SceneManager::RegisterScene(name, [name](engine::Scene&) { engine::GameObject::Create(std::string(name) + "Root"); });
    DebugPanelOptions::RegisterOnFirstScene();
    // The call only arms the registration; no option exists until a scene has loaded.
    EXPECT_TRUE(engine::DebugOverlay::Options().empty());
    engine::SceneManager::LoadSceneAsync("ConsoleFirst", engine::LoadSceneMode::Single);
    ASSERT_TRUE(StepUntil([] { return DebugPanelOptions::Current() != nullptr; }, 10));
    // Loaded next to the first scene. A second registration would list the six entries twice, and
    // the comparison below would fail on the length as well as on the order.
    engine::SceneManager::LoadSceneAsync("ConsoleSecond", engine::LoadSceneMode::Additive);
    Step(5);
    std::vector<std::string> entries;
    for (const engine::DebugOption* option : engine::DebugOverlay::Options()) entries.push_back(option->category + "/" + option->name);
    EXPECT_EQ(entries, (std::vector<std::string>{"load_level/InputValue", "apploving_settings/ShowMediationDebugger",
                                                  "load_next_level/LoadNextLevel", "current_level/CompleteLevel", "current_level/FailLevel",
                                                  "load_level/LoadLevel"}));
    EXPECT_FALSE(engine::DebugOverlay::IsStarted()) << "registering the panel does not start the console";
}

} // namespace
} // namespace game::testing
