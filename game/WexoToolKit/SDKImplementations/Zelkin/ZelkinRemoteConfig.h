#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"

#include "engine/signals/Signal.h"

namespace game {

// The partner edition's remote configuration. Its service is not connected in this edition: it is
// initialised as soon as it starts and reports an update only when asked.
class ZelkinRemoteConfig : public IRemoteConfig {
public:
    std::string GetConfigVersion() const override { return ""; }
    // "[ZelkinRemoteConfig] RaiseEventConfigUpdated" to the toolkit logger, then "RemoteConfigUpdated"
    // on the bus with an empty payload.
    void RaiseEventConfigUpdated() override;
    // Marks the provider initialised; completes at once.
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override { return _isInited; }

    // "[ZelkinRemoteConfig] WaitForRemoteConfigUpdate" to the toolkit logger, then reports the update;
    // completes at once.
    engine::Task<void> AwaitableInitAsync();

    // Raised when the service's configuration changes; never in this edition.
    engine::Signal<> OnConfigUpdated;

private:
    bool _isInited = false;
};

} // namespace game
