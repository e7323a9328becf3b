/*
 * Collects log lines from the engine's log hook and shows them in one label. HandleLog can run on
 * any logging thread, so it only changes the guarded list and sets _dirty. LateUpdate later turns
 * the list into label text, so many messages in one frame cost a single redraw.
 */
#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"

#include "game/Components/UI/ScreenTheme.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <fmt/format.h>

namespace game {

void InGameConsole::OnEnable() {
    _hook = engine::Log::AddHook([this](engine::LogLevel level, std::string_view text) { HandleLog(text, TypeOf(level)); });
    if (engine::Text* label = _label.Get()) {
        label->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
        label->SetFontSize(FONT_SIZE);
        label->SetHorizontalOverflow(engine::Text::HorizontalWrapMode::Wrap);
        label->SetSupportRichText(true);
    }
}

void InGameConsole::OnDisable() {
    engine::Log::RemoveHook(_hook);
    _hook = 0;
}

void InGameConsole::LateUpdate() {
    {
        // The lock ends with this block because JoinedText takes the same non-recursive mutex. A
        // line arriving in between is already drawn now and merely causes one more redraw.
        std::lock_guard lock(_mutex);
        if (!_dirty) return;
        _dirty = false;
    }
    if (engine::Text* label = _label.Get()) label->SetText(JoinedText());
}

void InGameConsole::HandleLog(std::string_view message, LogType type) {
    // Formatting needs no shared state, so it happens before the lock to keep other logging
    // threads waiting less.
    std::string line = FormatLine(message, type);
    std::lock_guard lock(_mutex);
    _logs.push_back(std::move(line));
    // With 50 lines stored, the 51st is appended first and then the line at the front goes, which
    // keeps the order oldest to newest.
    if (_logs.size() > MAX_LOGS) _logs.erase(_logs.begin());
    _dirty = true;
}

std::vector<std::string> InGameConsole::logs() const {
    std::lock_guard lock(_mutex);
    return _logs;
}

InGameConsole* InGameConsole::AddToScene() {
    engine::UiBuilder root = engine::UiBuilder::MakeCanvas("InGameConsole", ScreenTheme::PORTRAIT_REFERENCE_RESOLUTION, SORTING_ORDER);
    // The object stays inactive until _label is set, because OnEnable styles the label only if it
    // finds one.
    root.object()->SetActive(false);
    engine::UiBuilder label = root.Label("Log", "").Stretch({MARGIN, MARGIN, MARGIN, MARGIN})
                                  .RaycastTarget(false);
    InGameConsole* console = root.Add<InGameConsole>();
    console->_label = label.Get<engine::Text>();
    root.object()->SetActive(true);
    return console;
}

std::string InGameConsole::FormatLine(std::string_view message, LogType type) {
    const char* color = "black";
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) color = "red";
    else if (type == LogType::Warning) color = "yellow";
    return fmt::format("<color={0}>[{1}] {2}</color>", color, EnumName(type), engine::RichText::Escape(message));
}

// Assert and Exception never come from here; they reach the list only through a direct HandleLog
// call.
LogType InGameConsole::TypeOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Error) return LogType::Error;
    if (level == engine::LogLevel::Warning) return LogType::Warning;
    return LogType::Log;
}

std::string InGameConsole::JoinedText() const {
    std::lock_guard lock(_mutex);
    std::string text;
    for (const std::string& line : _logs) text += line + "\n";
    return text;
}

} // namespace game
