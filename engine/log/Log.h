#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The engine log. Callers write "[ClassName] message"; the log adds nothing to the text.
// Every message reaches every hook that asked for its level; only printing is filtered by the
// log's level. A message that nobody will print or hear is not even formatted.
class Log {
public:
    using Hook = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) { Format(LogLevel::Debug, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) { Format(LogLevel::Info, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) { Format(LogLevel::Warning, format, std::forward<Args>(args)...); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) { Format(LogLevel::Error, format, std::forward<Args>(args)...); }

    // True when a message of this level would be printed or heard by a hook.
    static bool IsWritten(LogLevel level);

    // Messages below this level are not printed (hooks still see them).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Parses "debug", "info", "warning", "error" or "none"; false when the text names no level.
    static bool ParseLevel(std::string_view text, LogLevel& level);

    // Adds a hook called with every message of `minimum` level or above (every message by
    // default), in the order hooks were added; returns the token that RemoveHook takes. A hook
    // added while a message is delivered hears from the next message on; a removed hook is never
    // called again, not even for the message being delivered.
    static std::uint64_t AddHook(Hook hook, LogLevel minimum = LogLevel::Debug);
    static void RemoveHook(std::uint64_t token);

private:
    // The arguments reach the source file type-erased, so that the formatter is compiled once
    // there rather than in every file that logs.
    template <typename... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (!IsWritten(level)) return;
        FormatErased(level, format, fmt::make_format_args(args...));
    }
    // Short messages are formatted on the stack; only longer ones reach the heap.
    static void FormatErased(LogLevel level, fmt::string_view format, fmt::format_args args);
};

} // namespace engine
