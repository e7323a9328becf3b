#pragma once

#include "game/WexoToolKit/Runtime/Core/Events/EventPayload.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The toolkit's process-wide bus of named events. Handlers of a name are called synchronously, in
// the order they subscribed, with the raiser's payload (which may be null). A raise walks the list
// as it was when the raise began: a handler unsubscribed meanwhile is still called in that raise, one
// subscribed meanwhile first runs on the next raise. A handler that throws is logged and skipped;
// the rest of the raise goes on and the raiser never sees the exception.
class EventsObserver {
public:
    using Handler = std::function<void(EventPayload*)>;
    // Identifies one subscription (one copy of a handler); 0 is never valid.
    using Subscription = std::uint64_t;

    // The bus, created on first use.
    static EventsObserver& Instance();

    // Appends `handler` to the name's list (subscribing twice keeps both copies); returns the token
    // that UnsubscribeFromEvent takes.
    Subscription SubscribeToEvent(const std::string& eventName, Handler handler);
    // Removes that one subscription; nothing (and no report) when the name or token is unknown. The
    // name's entry stays, even when empty.
    void UnsubscribeFromEvent(const std::string& eventName, Subscription subscription);
    // Calls every handler of `eventName` in order with `payload`; nothing when none is subscribed.
    void RaiseEvent(const std::string& eventName, EventPayload* payload);
    // Raises with a payload made for this raise.
    void RaiseEvent(const std::string& eventName, EventPayload payload) { RaiseEvent(eventName, &payload); }

    // True when the name has an entry (made by its first subscription).
    bool HasEntry(const std::string& eventName) const { return _listenersDictionary.count(eventName) > 0; }
    // The number of handlers subscribed to the name now.
    std::size_t HandlerCount(const std::string& eventName) const;

private:
    friend struct EventsObserverTestAccess;

    // Never destroyed at exit (see WexoToolKit).
    static std::unique_ptr<EventsObserver>& InstanceStorage();

    struct Entry {
        Subscription token;
        std::shared_ptr<Handler> handler;
    };
    struct EventData {
        std::vector<Entry> registredActions;
    };

    std::map<std::string, EventData> _listenersDictionary;
    Subscription _nextToken = 1;
};

} // namespace game
