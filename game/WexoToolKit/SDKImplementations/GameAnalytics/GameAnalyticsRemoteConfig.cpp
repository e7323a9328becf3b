/*
 * Polls the SDK's readiness and raises the bus event once it is seen. InitAsync sets the
 * initialised flag without waiting for that readiness, so the two states are independent. The
 * polling and raising are static coroutines that touch no member, which lets their tasks outlive
 * the provider.
 */
#include "game/WexoToolKit/SDKImplementations/GameAnalytics/GameAnalyticsRemoteConfig.h"

#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"

#include "sdk/GameAnalyticsSandbox.h"

#include "engine/async/Delay.h"

namespace game {

void GameAnalyticsRemoteConfig::RaiseUpdated() {
    EventsObserver::Instance().RaiseEvent(EventsNameCreator::GetName(GameLoopEnum::RemoteConfigUpdated), EventPayload{});
}

void GameAnalyticsRemoteConfig::RaiseEventConfigUpdated() { RaiseUpdated(); }

engine::Task<void> GameAnalyticsRemoteConfig::InitAsync() {
    _isInited = true;
    return engine::CompletedTask();
}

bool GameAnalyticsRemoteConfig::IsConfigReady() const { return sdk::GameAnalyticsSandbox::IsRemoteConfigsReady(); }

engine::Task<void> GameAnalyticsRemoteConfig::WaitUntilIsReady() const { return WaitUntilReady(); }

engine::Task<void> GameAnalyticsRemoteConfig::CheckForConfigUpdate() const { return RaiseWhenReady(); }

engine::Task<void> GameAnalyticsRemoteConfig::WaitUntilReady() {
    bool ready = false;
    do {
        // The reading comes before the delay, so a configuration found ready on the third reading
        // ends the wait after about 3000 ms.
        ready = sdk::GameAnalyticsSandbox::IsRemoteConfigsReady();
        co_await engine::Delay(READY_POLL_MS);
    } while (!ready);
}

engine::Task<void> GameAnalyticsRemoteConfig::RaiseWhenReady() {
    co_await WaitUntilReady();
    RaiseUpdated();
}

} // namespace game
