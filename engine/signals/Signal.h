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
// added twice; Unsubscribe takes the token Subscribe returned. A handler may subscribe or
// unsubscribe others while the signal runs: one removed during a call is not called later in that
// call, one added during a call first runs on the next call. Raising allocates nothing.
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
        for (const auto& entry : _entries) {
            if (entry->token == token && entry->live) {
                entry->live = false;
                RemoveDead();
                return true;
            }
        }
        return false;
    }

    void Invoke(Args... args) const {
        // Ends the call also when a handler throws, so that the signal never stays "inside a
        // call" and keeps its removed entries forever.
        struct CallScope {
            const Signal& signal;
            explicit CallScope(const Signal& s) : signal(s) { ++signal._depth; }
            ~CallScope() {
                --signal._depth;
                signal.RemoveDead();
            }
        } scope(*this);
        // Entries added during the call sit past `count`; removed ones stay in place, marked dead,
        // until the outermost call ends.
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Entry> entry = _entries[i]; // kept alive while its handler runs
            if (entry->live) entry->handler(args...);
        }
    }

    void Clear() {
        for (auto& entry : _entries) entry->live = false;
        RemoveDead();
    }

    bool HasHandlers() const { return HandlerCount() > 0; }
    std::size_t HandlerCount() const {
        std::size_t count = 0;
        for (const auto& entry : _entries) count += entry->live ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        SubscriptionToken token;
        Handler handler;
        bool live;
    };

    void RemoveDead() const {
        if (_depth == 0) std::erase_if(_entries, [](const std::shared_ptr<Entry>& entry) { return !entry->live; });
    }

    mutable std::vector<std::shared_ptr<Entry>> _entries;
    mutable int _depth = 0;
    SubscriptionToken _nextToken = 1;
};

} // namespace engine
