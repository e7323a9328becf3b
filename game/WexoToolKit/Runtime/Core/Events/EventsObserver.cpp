/*
 * Keeps handlers per event name and calls them from a snapshot, so handlers may subscribe,
 * unsubscribe or raise again during a raise. Nothing here locks, so calls must not overlap across
 * threads.
 */
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include "engine/log/Log.h"

#include <exception>

namespace game {

std::unique_ptr<EventsObserver>& EventsObserver::InstanceStorage() {
    // The holder is allocated and never deleted, so code running during static destruction can
    // still reach the bus.
    static auto* instance = new std::unique_ptr<EventsObserver>();
    return *instance;
}

EventsObserver& EventsObserver::Instance() {
    auto& instance = InstanceStorage();
    if (!instance) instance = std::make_unique<EventsObserver>();
    return *instance;
}

EventsObserver::Subscription EventsObserver::SubscribeToEvent(const std::string& eventName, Handler handler) {
    // One counter serves all names, so a token is unique across the whole bus. It starts at 1,
    // which leaves 0 free to mean no subscription.
    const Subscription token = _nextToken++;
    _listenersDictionary[eventName].registredActions.push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
}

void EventsObserver::UnsubscribeFromEvent(const std::string& eventName, Subscription subscription) {
    auto it = _listenersDictionary.find(eventName);
    if (it == _listenersDictionary.end()) return;
    auto& actions = it->second.registredActions;
    for (auto entry = actions.rbegin(); entry != actions.rend(); ++entry) {
        if (entry->token == subscription) {
            // erase needs a forward iterator, and a reverse iterator's base() points one element
            // further on. For the last of three entries, base() is the end, while
            // next(entry).base() is index 2, the entry itself.
            actions.erase(std::next(entry).base());
            return;
        }
    }
}

void EventsObserver::RaiseEvent(const std::string& eventName, EventPayload* payload) {
    auto it = _listenersDictionary.find(eventName);
    if (it == _listenersDictionary.end() || it->second.registredActions.empty()) return;
    // Handlers are held by shared pointer, so one unsubscribed during the raise stays callable.
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(it->second.registredActions.size());
    // Copying the pointers means a handler that changes the list cannot invalidate this loop.
    for (const Entry& entry : it->second.registredActions) snapshot.push_back(entry.handler);
    for (const auto& handler : snapshot) {
        try {
            (*handler)(payload);
        } catch (const std::exception& error) {
            engine::Log::Error("[EventsObserver] A handler of \"{}\" threw and was skipped: {}", eventName, error.what());
        } catch (...) {
            engine::Log::Error("[EventsObserver] A handler of \"{}\" threw and was skipped: unknown exception", eventName);
        }
    }
}

// Uses find because operator[] would create an entry, and HasEntry would then report a name nobody
// had subscribed to.
std::size_t EventsObserver::HandlerCount(const std::string& eventName) const {
    auto it = _listenersDictionary.find(eventName);
    return it == _listenersDictionary.end() ? 0 : it->second.registredActions.size();
}

} // namespace game
