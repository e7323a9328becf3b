/*
 * Turns one SDK answer into a single log line, information for success and an error for failure.
 */
#include "game/WexoToolKit/SDKImplementations/Massive/ResultCallback.h"

#include "engine/log/Log.h"

namespace game {

void ResultCallback::invoke(const MassiveResult& result) const {
    if (result.isSuccess) {
        engine::Log::Info("[Massive] In proxy {} successfully.", ActionName);
        return;
    }
    // The optional is dereferenced only when both checks hold; otherwise the fixed text is used.
    const std::string message = result.hasException && result.exceptionMessage ? *result.exceptionMessage : UNKNOWN_ERROR;
    engine::Log::Error("[Massive] Failed to : {}{}", ActionName, message);
}

} // namespace game
