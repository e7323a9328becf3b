#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"

#include "engine/signals/Signal.h"

namespace game {

// The product-analytics edition's remote configuration: initialised when it starts, and it reports an
// update whenever the SDK's listener announces one.
class DevToDevRemoteConfig : public IRemoteConfig {
public:
    ~DevToDevRemoteConfig() override;

    std::string GetConfigVersion() const override { return ""; }
    // Raises "RemoteConfigUpdated" with an empty payload.
    void RaiseEventConfigUpdated() override;
    // Follows the listener's announcements, marks itself initialised and completes at once.
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override { return _isInitialized; }

private:
    bool _isInitialized = false;
    engine::SubscriptionToken _listenerToken = 0;
};

} // namespace game
