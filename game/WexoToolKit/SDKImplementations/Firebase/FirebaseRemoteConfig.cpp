#include "game/WexoToolKit/SDKImplementations/Firebase/FirebaseRemoteConfig.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

namespace game {

void FirebaseRemoteConfig::RaiseEventConfigUpdated() {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
}

engine::Task<void> FirebaseRemoteConfig::InitAsync() {
    _taskCompletionSource = engine::TaskCompletionSource<bool>();
    (void)_isFetched;
    return WaitFor(_taskCompletionSource);
}

// Holds its own copy of the source, so the wait needs nothing of the provider.
engine::Task<void> FirebaseRemoteConfig::WaitFor(engine::TaskCompletionSource<bool> source) { co_await source.Task(); }

} // namespace game
