#include "game/WexoToolKit/Runtime/Core/DebugConsole/InGameConsole.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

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
    if (!_dirty) return;
    _dirty = false;
    if (engine::Text* label = _label.Get()) label->SetText(JoinedText());
}

void InGameConsole::HandleLog(std::string_view message, LogType type) {
    _logs.push_back(FormatLine(message, type));
    if (_logs.size() > MAX_LOGS) _logs.erase(_logs.begin());
    _dirty = true;
}

std::string InGameConsole::FormatLine(std::string_view message, LogType type) {
    const char* color = "black";
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception) color = "red";
    else if (type == LogType::Warning) color = "yellow";
    return fmt::format("<color={0}>[{1}] {2}</color>", color, EnumName(type), message);
}

LogType InGameConsole::TypeOf(engine::LogLevel level) {
    if (level == engine::LogLevel::Error) return LogType::Error;
    if (level == engine::LogLevel::Warning) return LogType::Warning;
    return LogType::Log;
}

std::string InGameConsole::JoinedText() const {
    std::string text;
    for (const std::string& line : _logs) text += line + "\n";
    return text;
}

} // namespace game
