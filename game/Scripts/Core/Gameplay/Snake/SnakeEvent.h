#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace game {

// The events of a snake's components. Like engine::Signal (handlers in subscription order; one
// removed during a call is not called later in that call, one added during a call first runs on
// the next), but a call allocates nothing, since snakes raise these every frame.
template <typename... Args>
class SnakeEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    // Room for one handler from the start: a pooled object's first subscription during play
    // allocates nothing.
    SnakeEvent() { _entries.reserve(1); }
    // Makes room for `count` handlers, so that subscribing up to that many allocates nothing.
    void Reserve(std::size_t count) { _entries.reserve(count); }

    // Adds a handler; returns the token Unsubscribe takes (never 0). An empty function gives 0.
    Token Subscribe(Handler handler) {
        if (!handler) return 0;
        const Token token = _nextToken++;
        // Added beside the running list during a call, so the list never moves under a handler.
        (_depth == 0 ? _entries : _added).push_back({token, std::move(handler)});
        return token;
    }
    // Removes the handler with this token; false when none has it (0 included).
    bool Unsubscribe(Token token) {
        if (token == 0) return false;
        for (auto it = _added.begin(); it != _added.end(); ++it) {
            if (it->token != token) continue;
            _added.erase(it);
            return true;
        }
        for (Entry& entry : _entries) {
            if (entry.token != token || !entry.handler) continue;
            entry.handler = nullptr;
            if (_depth == 0) Compact();
            else _pendingRemovals = true;
            return true;
        }
        return false;
    }
    // Removes every handler.
    void Clear() {
        _added.clear();
        for (Entry& entry : _entries) entry.handler = nullptr;
        if (_depth == 0) Compact();
        else _pendingRemovals = true;
    }
    void Invoke(Args... args) {
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].handler) _entries[i].handler(args...);
        }
        if (--_depth == 0) {
            if (_pendingRemovals) Compact();
            if (!_added.empty()) {
                for (Entry& entry : _added) _entries.push_back(std::move(entry));
                _added.clear();
            }
        }
    }
    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) count += entry.handler ? 1 : 0;
        return count + _added.size();
    }

private:
    struct Entry {
        Token token = 0;
        Handler handler;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.handler; });
        _pendingRemovals = false;
    }

    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    Token _nextToken = 1;
    int _depth = 0;
    bool _pendingRemovals = false;
};

} // namespace game
