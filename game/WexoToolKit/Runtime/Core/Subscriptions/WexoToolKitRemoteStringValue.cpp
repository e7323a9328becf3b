/*
 * Answers from the remote configuration at once, wrapped in a finished task, so an awaiting caller
 * gets the value without a fetch being started here.
 */
#include "game/WexoToolKit/Runtime/Core/Subscriptions/WexoToolKitRemoteStringValue.h"

#include "game/WexoToolKit/Runtime/Core/RemoteConfigManager.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"

namespace game {

engine::Task<std::string> WexoToolKitRemoteStringValue::GetRemoteStringValue(std::string key, std::string defaultValue) {
    RemoteConfigManager* remote = WexoToolKit::Instance().remoteConfigManager();
    return engine::FromResult(remote ? remote->TryGetValue<std::string>(key, defaultValue) : defaultValue);
}

} // namespace game
