#include "engine/log/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct HookEntry {
    std::uint64_t token;
    Log::Hook hook;
};

struct LogState {
    LogLevel level = LogLevel::Info;
    std::uint64_t nextToken = 1;
    std::vector<HookEntry> hooks;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::None: break;
    }
    return "";
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level >= state.level && level != LogLevel::None) {
        std::FILE* stream = level >= LogLevel::Warning ? stderr : stdout;
        std::fprintf(stream, "%-7s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(stream);
    }
    const std::vector<HookEntry> hooks = state.hooks;
    for (const HookEntry& entry : hooks) entry.hook(level, message);
}

void Log::SetLevel(LogLevel level) { State().level = level; }

LogLevel Log::GetLevel() { return State().level; }

bool Log::ParseLevel(std::string_view text, LogLevel& level) {
    static constexpr std::pair<std::string_view, LogLevel> NAMES[] = {
        {"debug", LogLevel::Debug}, {"info", LogLevel::Info}, {"warning", LogLevel::Warning},
        {"error", LogLevel::Error}, {"none", LogLevel::None}};
    for (const auto& [name, value] : NAMES) {
        if (name == text) {
            level = value;
            return true;
        }
    }
    return false;
}

std::uint64_t Log::AddHook(Hook hook) {
    LogState& state = State();
    const std::uint64_t token = state.nextToken++;
    state.hooks.push_back({token, std::move(hook)});
    return token;
}

void Log::RemoveHook(std::uint64_t token) {
    auto& hooks = State().hooks;
    std::erase_if(hooks, [token](const HookEntry& entry) { return entry.token == token; });
}

} // namespace engine
