/*
 * Passes updates announced on a static signal on to the toolkit's event observer. InitAsync makes
 * the link and the destructor breaks it, with a token of 0 meaning that there is none.
 */
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfig.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/SDKImplementations/DevToDev/DevToDevRemoteConfigListener.h"

namespace game {

DevToDevRemoteConfig::~DevToDevRemoteConfig() {
    if (_listenerToken) DevToDevRemoteConfigListener::OnConfigUpdated.Unsubscribe(_listenerToken);
}

void DevToDevRemoteConfig::RaiseEventConfigUpdated() {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
}

// The token check keeps a second call from subscribing again, which would raise each update twice.
engine::Task<void> DevToDevRemoteConfig::InitAsync() {
    // Unsubscribed when this provider goes, so the static listener never calls a dead one.
    if (!_listenerToken) _listenerToken = DevToDevRemoteConfigListener::OnConfigUpdated.Subscribe([this] { RaiseEventConfigUpdated(); });
    _isInitialized = true;
    return engine::CompletedTask();
}

} // namespace game
