#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/ConsentInit.h"
#include "game/WexoToolKit/SDKImplementations/Android/AndroidBridge.h"

#include <memory>
#include <string>

namespace game {

// The bandwidth-sharing SDK's start: starts its Android client with the client token and the current
// activity and prepares its foreground-service options. Its work is done before InitializeAsync
// returns; a failure is logged and faults the returned task.
class MassiveSDKInit : public ConsentInit {
public:
    // The key-store name of the SDK's client token (a GUID).
    static constexpr const char* CLIENT_TOKEN_KEY = "MassiveClientToken";
    // Where the SDK's classes and the engine's Android player live.
    static constexpr const char* SDK_PACKAGE = "io.massive.sdk";
    static constexpr const char* ENGINE_PLAYER_CLASS = "com.wexogames.engine.EnginePlayerActivity";

    engine::Task<void> InitializeAsync() override;
    // "[SDKes] MassiveSDKInit" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "MassiveSDKInit"; }

    std::shared_ptr<AndroidJavaObject> enginePlayerClass;
    std::shared_ptr<AndroidJavaObject> currentActivity;
    std::shared_ptr<AndroidJavaObject> Settings;
    std::shared_ptr<AndroidJavaObject> API;

private:
    void StartClient();
};

} // namespace game
