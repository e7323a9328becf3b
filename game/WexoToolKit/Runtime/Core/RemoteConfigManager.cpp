/*
 * Connects the provider, the event bus and the listeners waiting for configuration. An update
 * arrives either as the bus event or through the timeout armed by the first waiting listener; both
 * end in RaiseConfigUpdate, and _isConfigUpdated lets only the first one through. Replacing the
 * provider is a separate path that raises its own event and leaves that flag alone.
 */
#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/RemoteConfigValues.h"

#include "engine/log/Log.h"

namespace game {

RemoteConfigManager::RemoteConfigManager(std::unique_ptr<IRemoteConfig> implementation, std::unique_ptr<IRemoteConfig>,
                                         std::unique_ptr<IRemoteConfigFactory> factory)
    : _implementation(std::move(implementation)) {
    // Subscribed before the provider starts, so an update raised during its start is not missed.
    _updatedSubscription = EventsObserver::Instance().SubscribeToEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated),
                                                                       [this](EventPayload*) { ConfigUpdated(); });
    if (_implementation) _implementation->InitAsync().Forget();
    // The factory is used without a check and must not be null, whereas a null provider is
    // accepted and leaves TryGetValue answering defaults.
    _intValueImplementation = factory->CreateGetIntValue();
    _floatValueImplementation = factory->CreateGetFloatValue();
    _stringValueImplementation = factory->CreateGetStringValue();
    _boolValueImplementation = factory->CreateGetBoolValue();
}

// Clearing the shared flag stops a SetImplementationAndInitAsync that resumes after this object is
// gone. The bus handler captures `this`, so it is removed too.
RemoteConfigManager::~RemoteConfigManager() {
    *_alive = false;
    EventsObserver::Instance().UnsubscribeFromEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), _updatedSubscription);
}

std::uint64_t RemoteConfigManager::AddOnConfigUpdated(ConfigUpdatedHandler handler) {
    if (_isConfigUpdated) {
        // The update was raised already; raising it again for a late listener would log and notify
        // everyone a second time.
        if (handler) handler();
        // Tokens start at 1, so 0 matches no entry and removing it does nothing.
        return 0;
    }
    const std::uint64_t token = _nextToken++;
    _onConfigUpdated.push_back({token, std::move(handler)});
    if (!_timeoutHandler) {
        _timeoutHandler = std::make_unique<ConfigUpdatedTimeoutHandler>();
        _timeoutHandler->Start([this] {
            if (_isConfigUpdated) return;
            engine::Log::Warning("[RemoteConfigManager] No configuration update within {} s; going on with the local values",
                                 ConfigUpdatedTimeoutHandler::CONFIG_UPDATE_TIMEOUT_SECONDS);
            RaiseConfigUpdate();
        });
    }
    return token;
}

void RemoteConfigManager::RemoveOnConfigUpdated(std::uint64_t token) {
    for (auto it = _onConfigUpdated.begin(); it != _onConfigUpdated.end(); ++it) {
        if (it->token == token) {
            _onConfigUpdated.erase(it);
            return;
        }
    }
}

engine::Task<void> RemoteConfigManager::SetImplementationAndInitAsync(std::unique_ptr<IRemoteConfig> implementation) {
    _implementation = std::move(implementation);
    IRemoteConfig* started = _implementation.get();
    // The coroutine holds its own reference to the flag, since no member may be touched after the
    // wait until the flag is checked.
    std::shared_ptr<bool> alive = _alive;
    co_await started->InitAsync();
    if (!*alive) co_return;
    RemoteConfigValues::Init();
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigInited), EventPayload{});
}

void RemoteConfigManager::ConfigUpdated() {
    // After a timeout has raised the update, a late event ends here and listeners are not called
    // again.
    if (_isConfigUpdated) return;
    if (_timeoutHandler) {
        _timeoutHandler->Cancel();
        _timeoutHandler.reset();
    }
    RaiseConfigUpdate();
}

void RemoteConfigManager::RaiseConfigUpdate() {
    engine::Log::Info("RaiseConfigUpdate");
    RemoteConfigValues::Init();
    // Set before the callbacks run, so a listener added from inside one is called at once instead
    // of waiting for an update that has passed.
    _isConfigUpdated = true;
    // Iterates over a copy because a callback may remove entries from the list; one removed during
    // the loop still runs this time.
    const std::vector<Callback> callbacks = _onConfigUpdated;
    for (const Callback& callback : callbacks) {
        if (callback.handler) callback.handler();
    }
}

} // namespace game
