#include "../../../ToolkitTestFixture.h"

#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace game::testing {
namespace {

class InGameConsoleTest : public ToolkitTest {
protected:
    InGameConsole* MakeConsole() {
        engine::GameObject* object = engine::GameObject::Create("InGameConsole");
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->SetActive(true);
        object->SetActive(false);
        InGameConsole* console = object->AddComponent<InGameConsole>();
        console->_label = label->AddComponent<engine::Text>();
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
    EXPECT_EQ(console->_label->text(), expected);
    EXPECT_FLOAT_EQ(console->_label->fontSize(), 14.0f);
    EXPECT_TRUE(console->_label->supportRichText());
    console->gameObject()->SetActive(false);
    engine::Log::Info("[Lobby] hidden");
    EXPECT_EQ(console->logs().size(), 3u) << "a disabled console hears nothing";
}

TEST_F(InGameConsoleTest, TheFiftyFirstLineDropsTheFirst) {
    InGameConsole* console = MakeConsole();
    console->gameObject()->SetActive(false);
    for (int i = 1; i <= 51; ++i) console->HandleLog("line " + std::to_string(i), LogType::Log);
    ASSERT_EQ(console->logs().size(), InGameConsole::MAX_LOGS);
    EXPECT_EQ(console->logs().front(), "<color=black>[Log] line 2</color>");
    EXPECT_EQ(console->logs().back(), "<color=black>[Log] line 51</color>");
}

} // namespace
} // namespace game::testing
