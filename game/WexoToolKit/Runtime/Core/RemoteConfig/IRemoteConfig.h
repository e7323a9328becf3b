#pragma once

#include "engine/async/Task.h"

#include <string>

namespace game {

// A remote-configuration provider.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    // The version of the values in use (design events carry it as "ab_id").
    virtual std::string GetConfigVersion() const = 0;
    // Raises "RemoteConfigUpdated" on the bus when fresh values are in; the provider calls it itself.
    virtual void RaiseEventConfigUpdated() = 0;
    // Starts the provider.
    virtual engine::Task<void> InitAsync() = 0;
    // True once values may be read.
    virtual bool IsInitialized() const = 0;
};

} // namespace game
