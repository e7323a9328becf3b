#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"

namespace game {

// This edition's provider: initialised at once, version "", and "RemoteConfigUpdated" raised 100 ms
// after it starts.
class DummyRemoteConfig : public IRemoteConfig {
public:
    static constexpr int UPDATE_DELAY_MS = 100;

    std::string GetConfigVersion() const override { return ""; }
    void RaiseEventConfigUpdated() override;
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override { return _isInitialized; }
    // The default, always.
    template <typename T>
    T TryGetValue(const std::string&, T defaultValue) const {
        return defaultValue;
    }

private:
    bool _isInitialized = false;
};

// The placeholder provider of start-up: never initialised, version "", never raises an update.
class NoInternetRemoteConfig : public IRemoteConfig {
public:
    std::string GetConfigVersion() const override { return ""; }
    void RaiseEventConfigUpdated() override {}
    engine::Task<void> InitAsync() override;
    bool IsInitialized() const override;
};

} // namespace game
