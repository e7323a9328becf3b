#include "game/WexoToolKit/Runtime/Core/RemoteConfig/DummyRemoteConfig.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"

#include "engine/async/Delay.h"
#include "engine/log/Log.h"

namespace game {

namespace {

// Needs nothing of the provider, so the wait stays safe whatever becomes of it.
engine::Task<void> RaiseUpdatedLater() {
    co_await engine::Delay(DummyRemoteConfig::UPDATE_DELAY_MS);
    engine::Log::Info("[DummyRemoteConfig] RaiseEventConfigUpdated");
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
}

} // namespace

// Returns at once; each call schedules one more delayed event.
void DummyRemoteConfig::RaiseEventConfigUpdated() { RaiseUpdatedLater().Forget(); }

engine::Task<void> DummyRemoteConfig::InitAsync() {
    WexoGamesLoger::DebugLog("[Dummy Inited DummyTempRemoteConfig]");
    _isInitialized = true;
    RaiseEventConfigUpdated();
    // The task is already complete, so awaiting it does not wait for the update event, which comes
    // after the delay.
    return engine::CompletedTask();
}

engine::Task<void> NoInternetRemoteConfig::InitAsync() {
    WexoGamesLoger::DebugLog("[NoInternet] RemoteConfig InitAsync");
    return engine::CompletedTask();
}

// Each query writes a debug line, and the answer stays false even after InitAsync.
bool NoInternetRemoteConfig::IsInitialized() const {
    WexoGamesLoger::DebugLog("[NoInternet] RemoteConfig IsInitialized");
    return false;
}

} // namespace game
