#pragma once

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace game {

// The kinds of log message the on-screen log tells apart.
ENGINE_ENUM(LogType, Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4)

// An on-screen log: the last 50 log lines, coloured by kind, drawn as one label. While enabled it
// follows every engine log message, from whichever thread logs it; the lines are drawn on the main
// thread. A message's own text never turns into markup.
class InGameConsole : public engine::Component {
public:
    // Drawn over the game's screens, under the store's and the toolkit's blockers.
    static constexpr int SORTING_ORDER = 31000;
    static constexpr std::size_t MAX_LOGS = 50;
    static constexpr float DISPLAY_TIME = 10.0f;
    static constexpr float FONT_SIZE = 14.0f;
    static constexpr float MARGIN = 10.0f;

    // Follows the log and styles the label: black, size 14, wrapped, rich text.
    void OnEnable() override;
    void OnDisable() override;
    // The drawing pass: puts the joined lines into the label when they changed.
    void LateUpdate() override;

    // Appends one formatted line, dropping the oldest beyond MAX_LOGS.
    void HandleLog(std::string_view message, LogType type);
    // "<color={0}>[{1}] {2}</color>": red for errors, assertions and exceptions, yellow for warnings,
    // black otherwise; the message is escaped, so "<" in it shows as "<".
    static std::string FormatLine(std::string_view message, LogType type);
    // The engine's levels: errors are Error, warnings Warning, the rest Log.
    static LogType TypeOf(engine::LogLevel level);
    // Every line followed by a line break.
    std::string JoinedText() const;
    // A copy of the lines, oldest first.
    std::vector<std::string> logs() const;

    // Puts the overlay into the active scene (a canvas of its own with the label) and answers it;
    // the persistent scene does so when the debug console is allowed on this device.
    static InGameConsole* AddToScene();

private:
    friend struct InGameConsoleTestAccess;

    // The label the lines are drawn into, filling the screen less a 10-pixel margin; none draws nothing.
    engine::Ref<engine::Text> _label;

    mutable std::mutex _mutex;
    std::vector<std::string> _logs;
    std::uint64_t _hook = 0;
    bool _dirty = false;
};

} // namespace game
