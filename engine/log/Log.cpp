/*
 * Sends each message to the console streams and to the registered hooks, the two being filtered
 * separately: the streams by one global level, each hook by its own minimum. Formatted text comes
 * through FormatErased into Write, which prints first and then calls the hooks. A hook may itself
 * log, add or remove hooks, so removals during delivery are only marked and the outermost Write
 * drops them.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <iterator>
#include <utility>

namespace engine {

namespace {

constexpr int NO_HOOK = static_cast<int>(LogLevel::None) + 1;

struct HookEntry {
    std::uint64_t token;
    LogLevel minimum;
    Log::Hook hook;
    // Removed while a message was being delivered: skipped, and dropped once delivery ends.
    bool removed = false;
};

// Everything the static Log methods share; State() holds the single instance.
struct LogState {
    LogLevel level = LogLevel::Info;
    std::uint64_t nextToken = 1;
    // A deque, so that a hook added during delivery leaves the running hook where it is.
    std::deque<HookEntry> hooks;
    // The lowest level that some hook hears; above every level with no hooks.
    int lowestHooked = NO_HOOK;
    // A depth and not a flag, because a hook that logs enters Write again.
    int delivering = 0;
    bool hasRemoved = false;
};

// Built on first use, so code that logs during static initialisation finds it ready.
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

// True when either target would take the level: with the level at Info and a hook listening from
// Debug, a Debug message counts as written although only the hook gets it.
bool Log::IsWritten(LogLevel level) {
    const LogState& state = State();
    return (level >= state.level && level != LogLevel::None) || static_cast<int>(level) >= state.lowestHooked;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level >= state.level && level != LogLevel::None) {
        std::FILE* stream = level >= LogLevel::Warning ? stderr : stdout;
        // The view need not end in a null character, so its length is passed along. The prefix is
        // padded to seven characters, the length of "warning", to line the messages up.
        std::fprintf(stream, "%-7s %.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        std::fflush(stream);
    }
    if (static_cast<int>(level) < state.lowestHooked) return;
    // By index up to the count at the start: hooks added meanwhile hear the next message.
    ++state.delivering;
    const std::size_t count = state.hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        const HookEntry& entry = state.hooks[i];
        if (!entry.removed && level >= entry.minimum) entry.hook(level, message);
    }
    // Only the outermost call erases: doing it in a nested one would shift the entries that outer
    // loops still index and destroy a hook that is running.
    if (--state.delivering == 0 && state.hasRemoved) {
        std::erase_if(state.hooks, [](const HookEntry& entry) { return entry.removed; });
        state.hasRemoved = false;
    }
}

void Log::FormatErased(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer text;
    fmt::vformat_to(std::back_inserter(text), format, args);
    Write(level, std::string_view(text.data(), text.size()));
}

void Log::SetLevel(LogLevel level) { State().level = level; }

LogLevel Log::GetLevel() { return State().level; }

// Matches the lower-case names exactly, so "Warning" fails; on failure `level` keeps its value.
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

namespace {

// Must run after every change to the hooks, as IsWritten and Write rely on the result. Entries
// marked as removed no longer count, even before they are erased.
void UpdateLowestHooked(LogState& state) {
    state.lowestHooked = NO_HOOK;
    for (const HookEntry& entry : state.hooks) {
        if (!entry.removed) state.lowestHooked = std::min(state.lowestHooked, static_cast<int>(entry.minimum));
    }
}

} // namespace

std::uint64_t Log::AddHook(Hook hook, LogLevel minimum) {
    LogState& state = State();
    const std::uint64_t token = state.nextToken++;
    state.hooks.push_back({token, minimum, std::move(hook)});
    UpdateLowestHooked(state);
    return token;
}

// An unknown token changes nothing. A hook may remove itself: it is marked, not called again, and
// stays alive until delivery ends.
void Log::RemoveHook(std::uint64_t token) {
    LogState& state = State();
    if (state.delivering > 0) {
        for (HookEntry& entry : state.hooks) {
            if (entry.token != token || entry.removed) continue;
            entry.removed = true;
            state.hasRemoved = true;
        }
    } else {
        std::erase_if(state.hooks, [token](const HookEntry& entry) { return entry.token == token; });
    }
    UpdateLowestHooked(state);
}

} // namespace engine
