#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

// The engine log. Callers write "[ClassName] message"; the log adds nothing to the text.
// Every message reaches every hook, whatever the level; only printing is filtered by level.
class Log {
public:
    using Hook = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) { Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) { Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) { Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) { Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...)); }

    // Messages below this level are not printed (hooks still see them).
    static void SetLevel(LogLevel level);
    static LogLevel GetLevel();
    // Parses "debug", "info", "warning", "error" or "none"; false when the text names no level.
    static bool ParseLevel(std::string_view text, LogLevel& level);

    // Adds a hook called with every message; returns the token that RemoveHook takes.
    static std::uint64_t AddHook(Hook hook);
    static void RemoveHook(std::uint64_t token);
};

} // namespace engine
