#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"

namespace game {

// The game-analytics SDK's remote configuration. It is initialised as soon as it starts; the SDK's
// configuration never arrives in this edition (its readiness comes from the SDK, a sandbox here).
class GameAnalyticsRemoteConfig : public IRemoteConfig {
public:
    static constexpr int READY_POLL_MS = 1000;

    std::string GetConfigVersion() const override { return ""; }
    // Raises "RemoteConfigUpdated" on the bus with an empty payload.
    void RaiseEventConfigUpdated() override;
    // Marks the provider initialised; completes at once.
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override { return _isInited; }

    // Whether the SDK's configuration has arrived.
    bool IsConfigReady() const;
    // Reads the readiness, waits READY_POLL_MS, and repeats until the wait after a ready reading is
    // over. A failing check faults the task.
    engine::Task<void> WaitUntilIsReady() const;
    // Waits until ready, then raises "RemoteConfigUpdated"; a failed wait faults the task and raises
    // nothing. Neither task needs the provider once started.
    engine::Task<void> CheckForConfigUpdate() const;

private:
    static engine::Task<void> WaitUntilReady();
    static engine::Task<void> RaiseWhenReady();
    static void RaiseUpdated();

    bool _isInited = false;
};

} // namespace game
