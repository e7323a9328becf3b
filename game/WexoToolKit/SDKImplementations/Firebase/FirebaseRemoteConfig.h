#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"

#include "engine/async/TaskCompletionSource.h"

namespace game {

// The analytics platform's remote configuration. The platform is not connected in this edition: the
// start never completes and the provider never reports itself initialised or updated by itself.
class FirebaseRemoteConfig : public IRemoteConfig {
public:
    std::string GetConfigVersion() const override { return ""; }
    // Raises "RemoteConfigUpdated" on the bus with an empty payload.
    void RaiseEventConfigUpdated() override;
    // Waits on a fresh completion source that nothing completes; a later call replaces the source
    // and leaves the earlier wait pending too.
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override { return false; }

private:
    static engine::Task<void> WaitFor(engine::TaskCompletionSource<bool> source);

    engine::TaskCompletionSource<bool> _taskCompletionSource;
    bool _isFetched = false;
};

} // namespace game
