/*
 * Tests the on-screen log: a message becomes one coloured, escaped line, joins a list of limited
 * length and is drawn into a text label. Lines arrive from the engine log while the console's
 * object is active, or through direct HandleLog calls. The label is read only after a Step, which
 * gives the console a frame to draw.
 */
#include "../../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"
#include "game/support/InGameConsoleTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <thread>
#include <vector>

namespace game::testing {
namespace {

class InGameConsoleTest : public ToolkitTest {
protected:
    InGameConsole* MakeConsole() {
        engine::GameObject* object = engine::GameObject::Create("InGameConsole");
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->SetActive(true);
        // Kept inactive while the component is added and given its label, so that the console
        // first becomes active with the label in place.
        object->SetActive(false);
        InGameConsole* console = object->AddComponent<InGameConsole>();
        InGameConsoleTestAccess::SetLabel(*console, label->AddComponent<engine::Text>());
        object->SetActive(true);
        return console;
    }
};

TEST_F(InGameConsoleTest, EachKindOfMessageHasItsColour) {
    struct Case {
        LogType type;
        const char* line;
    };
    const Case cases[] = {
        {LogType::Error, "<color=red>[Error] boom</color>"},         {LogType::Assert, "<color=red>[Assert] boom</color>"},
        {LogType::Exception, "<color=red>[Exception] boom</color>"}, {LogType::Warning, "<color=yellow>[Warning] boom</color>"},
        {LogType::Log, "<color=black>[Log] boom</color>"},
    };
    // The text is the same in each case, so only the kind decides. Error, Assert and Exception
    // share red and differ just in the bracketed tag.
    for (const Case& c : cases) EXPECT_EQ(InGameConsole::FormatLine("boom", c.type), c.line);
}

TEST_F(InGameConsoleTest, FollowsTheEngineLogWhileEnabledAndDrawsTheLinesIntoItsLabel) {
    InGameConsole* console = MakeConsole();
    engine::Log::Warning("[Shop] low on gems");
    engine::Log::Info("[Lobby] shown");
    engine::Log::Error("[Store] failed");
    Step();
    const std::string expected = "<color=yellow>[Warning] [Shop] low on gems</color>\n<color=black>[Log] [Lobby] shown</color>\n"
                                 "<color=red>[Error] [Store] failed</color>\n";
    EXPECT_EQ(InGameConsoleTestAccess::Label(*console)->text(), expected);
    EXPECT_FLOAT_EQ(InGameConsoleTestAccess::Label(*console)->fontSize(), 14.0f);
    EXPECT_TRUE(InGameConsoleTestAccess::Label(*console)->supportRichText());
    // From here the engine log must no longer reach the console, so the fourth message leaves the
    // count at three.
    console->gameObject()->SetActive(false);
    engine::Log::Info("[Lobby] hidden");
    EXPECT_EQ(console->logs().size(), 3u) << "a disabled console hears nothing";
}

TEST_F(InGameConsoleTest, LogTextIsShownAsItStandsAndNeverAsMarkup) {
    // Brackets and ampersands of the message become entities, while the console's own colour tag
    // stays live. The ampersand is escaped once only; replacing it after the brackets would spoil
    // their entities.
    EXPECT_EQ(InGameConsole::FormatLine("<color=#00000000>hidden</color> & <b>", LogType::Log),
              "<color=black>[Log] &lt;color=#00000000&gt;hidden&lt;/color&gt; &amp; &lt;b&gt;</color>");
}

TEST_F(InGameConsoleTest, LinesLoggedFromOtherThreadsAllArriveWhole) {
    InGameConsole* console = MakeConsole();
    std::vector<std::thread> threads;
    // Four threads with 200 lines each make 800, far more than the list keeps, so old lines are
    // dropped while others are still being added.
    for (int t = 0; t < 4; ++t) {
        // The overlay's log hook, as the log calls it on the thread that logs.
        threads.emplace_back([t, console] {
            for (int i = 0; i < 200; ++i) console->HandleLog("[Worker] " + std::to_string(t) + " " + std::to_string(i), LogType::Log);
        });
    }
    // Frames run while the workers log, so drawing and adding overlap.
    for (int frame = 0; frame < 20; ++frame) Step();
    // Joined before the first ASSERT, which may leave the test early: destroying a thread that is
    // still joinable ends the process.
    for (std::thread& thread : threads) thread.join();
    // Draws whatever arrived after the last of the overlapping frames.
    Step();
    const std::vector<std::string> lines = console->logs();
    ASSERT_EQ(lines.size(), InGameConsole::MAX_LOGS);
    // A match at position 0 means the line starts with the full prefix, so no line was cut or
    // mixed at its head.
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("<color=black>[Log] [Worker] ", 0), 0u) << line;
    EXPECT_EQ(InGameConsoleTestAccess::Label(*console)->text(), console->JoinedText());
}

TEST_F(InGameConsoleTest, PlacedInASceneItDrawsTheLogOverTheScreenWithoutTakingClicks) {
    InGameConsole* console = InGameConsole::AddToScene();
    ASSERT_NE(console, nullptr);
    engine::Log::Warning("[Shop] low on gems");
    Step();
    ASSERT_TRUE(InGameConsoleTestAccess::Label(*console).IsAlive());
    EXPECT_EQ(InGameConsoleTestAccess::Label(*console)->text(), "<color=yellow>[Warning] [Shop] low on gems</color>\n");
    // A label that took raycasts would swallow clicks meant for the interface beneath it.
    EXPECT_FALSE(InGameConsoleTestAccess::Label(*console)->raycastTarget());
}

TEST_F(InGameConsoleTest, TheFiftyFirstLineDropsTheFirst) {
    InGameConsole* console = MakeConsole();
    // Inactive, so engine messages cannot slip in between; HandleLog still works when called
    // directly. The limit is 50, so 51 lines leave 2 to 51.
    console->gameObject()->SetActive(false);
    for (int i = 1; i <= 51; ++i) console->HandleLog("line " + std::to_string(i), LogType::Log);
    ASSERT_EQ(console->logs().size(), InGameConsole::MAX_LOGS);
    EXPECT_EQ(console->logs().front(), "<color=black>[Log] line 2</color>");
    EXPECT_EQ(console->logs().back(), "<color=black>[Log] line 51</color>");
}

} // namespace
} // namespace game::testing
