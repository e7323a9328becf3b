#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Token returned by Signal::Subscribe; 0 is never a valid token.
using SubscriptionToken = std::uint64_t;

// An event with typed arguments. Handlers run in subscription order; the same callable may be
// added twice; Unsubscribe takes the token Subscribe returned. Each Invoke walks a snapshot, so
// a handler may subscribe or unsubscribe others while it runs: a handler removed during a call
// is not called later in that call, one added during a call first runs on the next call.
template <typename... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    SubscriptionToken Subscribe(Handler handler) {
        const SubscriptionToken token = _nextToken++;
        _entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), true}));
        return token;
    }

    // Removes the handler with this token; false when no handler has it.
    bool Unsubscribe(SubscriptionToken token) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->live = false;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        if (_entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->live) entry->handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : _entries) entry->live = false;
        _entries.clear();
    }

    bool HasHandlers() const { return !_entries.empty(); }
    std::size_t HandlerCount() const { return _entries.size(); }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
        bool live;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    SubscriptionToken _nextToken = 1;
};

} // namespace engine
