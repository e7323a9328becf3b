#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

// The ticks of an updater: callbacks run in the order they were added. Adding or removing while
// the list runs is safe: a removed tick is not called again in that run, an added one first runs
// on the next. Steady running allocates nothing.
class UpdateCallbackList {
public:
    using Tick = std::function<void()>;
    using Token = std::uint64_t;

    // Adds a tick; returns the token Remove takes (never 0). An empty function is refused (0).
    Token Add(Tick tick) {
        if (!tick) return 0;
        const Token token = _nextToken++;
        _entries.push_back({token, std::move(tick)});
        return token;
    }
    // Removes the tick with this token; false when none has it.
    bool Remove(Token token) {
        for (Entry& entry : _entries) {
            if (entry.token == token && entry.tick) {
                entry.tick = nullptr;
                _pendingRemovals = true;
                if (_running == 0) Compact();
                return true;
            }
        }
        return false;
    }
    // Calls every tick once.
    void Invoke() {
        ++_running;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].tick) _entries[i].tick();
        }
        --_running;
        if (_running == 0 && _pendingRemovals) Compact();
    }
    bool HasTicks() const {
        for (const Entry& entry : _entries) {
            if (entry.tick) return true;
        }
        return false;
    }
    std::size_t Count() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) count += entry.tick ? 1 : 0;
        return count;
    }
    void Clear() {
        for (Entry& entry : _entries) entry.tick = nullptr;
        _pendingRemovals = true;
        if (_running == 0) Compact();
    }

private:
    struct Entry {
        Token token = 0;
        Tick tick;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.tick; });
        _pendingRemovals = false;
    }

    std::vector<Entry> _entries;
    Token _nextToken = 1;
    int _running = 0;
    bool _pendingRemovals = false;
};

} // namespace game
