#pragma once

#include "game/WexoToolKit/Runtime/Core/RemoteConfig/ConfigUpdatedTimeoutHandler.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfig.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigFactory.h"
#include "game/WexoToolKit/Runtime/Core/RemoteConfig/IRemoteConfigValueGetter.h"

#include "engine/assets/JsonText.h"
#include "engine/async/Task.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace game {

// Typed remote values by key with a local default, from whatever provider the edition installs. Answers
// the default until the provider is initialised; tells the toolkit when fresh values are in.
class RemoteConfigManager {
public:
    using ConfigUpdatedHandler = std::function<void()>;

    // Keeps the provider, listens for "RemoteConfigUpdated", starts the provider (not awaited) and takes
    // the int, float, string and bool getters from the factory. The A/B provider is not kept.
    RemoteConfigManager(std::unique_ptr<IRemoteConfig> implementation, std::unique_ptr<IRemoteConfig> implementationForABTesting,
                        std::unique_ptr<IRemoteConfigFactory> factory);
    ~RemoteConfigManager();
    RemoteConfigManager(const RemoteConfigManager&) = delete;
    RemoteConfigManager& operator=(const RemoteConfigManager&) = delete;

    // True once the first configuration update has been handled.
    bool IsConfigUpdated() const { return _isConfigUpdated; }
    // Adds a callback run when the configuration update is raised. Added before the update, it arms the
    // 30-second fallback (once); added after the update, it runs at once and arms nothing, so the update
    // itself is raised at most once per run. Returns the token RemoveOnConfigUpdated takes.
    std::uint64_t AddOnConfigUpdated(ConfigUpdatedHandler handler);
    void RemoveOnConfigUpdated(std::uint64_t token);
    // The provider's IsInitialized.
    bool IsRemoteInitialized() const { return _implementation && _implementation->IsInitialized(); }
    // The provider's version; "" without one.
    std::string GetConfigVersion() const { return _implementation ? _implementation->GetConfigVersion() : std::string(); }
    // Installs `implementation` at once, awaits its start, logs the values and raises "RemoteConfigInited".
    // A failed start ends the task with that failure before the values are logged.
    engine::Task<void> SetImplementationAndInitAsync(std::unique_ptr<IRemoteConfig> implementation);
    // The value under `id` as T, or `defaultValue` while the provider is not initialised. Types other
    // than int, float, string and bool travel as JSON text through the string getter.
    template <typename T>
    T TryGetValue(const std::string& id, const T& defaultValue);
    // Asks the bool getter for `id` + "_IsAB" (default false), without the initialisation check.
    bool IsABTesting(const std::string& id) { return _boolValueImplementation->TryGetValue(id + "_IsAB", false); }

    // The provider in use (tests).
    IRemoteConfig* Implementation() const { return _implementation.get(); }

private:
    void ConfigUpdated();
    void RaiseConfigUpdate();

    bool _isConfigUpdated = false;
    std::unique_ptr<ConfigUpdatedTimeoutHandler> _timeoutHandler;
    struct Callback {
        std::uint64_t token;
        ConfigUpdatedHandler handler;
    };
    std::vector<Callback> _onConfigUpdated;
    std::uint64_t _nextToken = 1;
    std::unique_ptr<IRemoteConfig> _implementation;
    std::unique_ptr<IRemoteConfigValueGetter> _intValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter> _floatValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter> _stringValueImplementation;
    std::unique_ptr<IRemoteConfigValueGetter> _boolValueImplementation;
    std::uint64_t _updatedSubscription = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <typename T>
T RemoteConfigManager::TryGetValue(const std::string& id, const T& defaultValue) {
    if (!IsRemoteInitialized()) return defaultValue;
    if constexpr (std::is_same_v<T, int>) {
        return _intValueImplementation->TryGetValue(id, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        return _floatValueImplementation->TryGetValue(id, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return _stringValueImplementation->TryGetValue(id, defaultValue);
    } else if constexpr (std::is_same_v<T, bool>) {
        return _boolValueImplementation->TryGetValue(id, defaultValue);
    } else {
        const std::string text = _stringValueImplementation->TryGetValue(id, nlohmann::json(defaultValue).dump());
        const nlohmann::json parsed = engine::JsonText::Parse(text);
        if (parsed.is_discarded() || parsed.is_null()) return defaultValue;
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception&) {
            return defaultValue;
        }
    }
}

} // namespace game
