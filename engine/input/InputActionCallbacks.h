#pragma once

#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

// The callback registrations of one action map for wrappers that hand a map's actions to an
// interface with one method per action. Keeps the list of registered instances apart from their
// subscriptions, so an instance can be unregistered without leaving the list.
template <typename TInterface>
class InputActionCallbacks {
public:
    using Method = void (TInterface::*)(const InputAction::CallbackContext&);
    struct Entry {
        InputAction* action = nullptr;
        Method method = nullptr;
    };

    // The actions and the method each one calls, in action order.
    void SetEntries(std::vector<Entry> entries) { _entries = std::move(entries); }

    // Appends `instance` and subscribes its method for each action to started, performed and
    // canceled; nothing for null or an instance already listed.
    void Add(TInterface* instance) {
        if (!instance || Listed(instance)) return;
        _instances.push_back(instance);
        Subscribe(instance);
    }
    // Removes the instance's subscriptions; the list is left as it is.
    void Unregister(TInterface* instance) {
        auto it = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                               [instance](const Subscription& subscription) { return subscription.instance == instance; });
        if (it == _subscriptions.end()) return;
        for (const auto& [signal, token] : it->tokens) signal->Unsubscribe(token);
        _subscriptions.erase(it);
    }
    // Takes a listed instance out of the list and unregisters it; nothing for any other.
    void Remove(TInterface* instance) {
        if (!Listed(instance)) return;
        std::erase(_instances, instance);
        Unregister(instance);
    }
    // Unregisters and forgets every listed instance, then adds `instance`.
    void Set(TInterface* instance) {
        for (TInterface* listed : _instances) Unregister(listed);
        _instances.clear();
        Add(instance);
    }
    // Unregisters every instance and forgets them and the actions (call before the actions go,
    // so that tearing the set down calls no instance).
    void Forget() {
        while (!_subscriptions.empty()) Unregister(_subscriptions.back().instance);
        _instances.clear();
        _entries.clear();
    }

    const std::vector<TInterface*>& instances() const { return _instances; }

private:
    using Token = std::pair<Signal<const InputAction::CallbackContext&>*, SubscriptionToken>;
    struct Subscription {
        TInterface* instance = nullptr;
        std::vector<Token> tokens;
    };

    bool Listed(TInterface* instance) const {
        return std::find(_instances.begin(), _instances.end(), instance) != _instances.end();
    }

    void Subscribe(TInterface* instance) {
        Subscription subscription;
        subscription.instance = instance;
        for (const Entry& entry : _entries) {
            if (!entry.action) continue;
            for (Signal<const InputAction::CallbackContext&>* signal :
                 {&entry.action->Started, &entry.action->Performed, &entry.action->Canceled}) {
                const Method method = entry.method;
                const SubscriptionToken token = signal->Subscribe(
                    [instance, method](const InputAction::CallbackContext& context) { (instance->*method)(context); });
                subscription.tokens.emplace_back(signal, token);
            }
        }
        _subscriptions.push_back(std::move(subscription));
    }

    std::vector<Entry> _entries;
    std::vector<TInterface*> _instances;
    std::vector<Subscription> _subscriptions;
};

} // namespace engine
