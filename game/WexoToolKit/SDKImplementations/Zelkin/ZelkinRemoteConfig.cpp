/*
 * Stands in for a remote configuration service: starting only sets the initialised flag, and an
 * update is announced on the event bus when a caller asks for one.
 */
#include "game/WexoToolKit/SDKImplementations/Zelkin/ZelkinRemoteConfig.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

namespace game {

void ZelkinRemoteConfig::RaiseEventConfigUpdated() {
    WexoGamesLoger::DebugLog("[ZelkinRemoteConfig] RaiseEventConfigUpdated");
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
}

engine::Task<void> ZelkinRemoteConfig::InitAsync() {
    _isInited = true;
    return engine::CompletedTask();
}

// Raises the event before returning the completed task, and leaves the initialised flag alone;
// only InitAsync sets that.
engine::Task<void> ZelkinRemoteConfig::AwaitableInitAsync() {
    WexoGamesLoger::DebugLog("[ZelkinRemoteConfig] WaitForRemoteConfigUpdate");
    RaiseEventConfigUpdated();
    return engine::CompletedTask();
}

} // namespace game
