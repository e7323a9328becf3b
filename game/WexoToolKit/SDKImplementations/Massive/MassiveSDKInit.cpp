/*
 * Brings up the SDK's Android side in one pass inside a coroutine that has no suspension point of
 * its own. StartClient resolves the player class and activity, checks the client token and then
 * resolves the SDK classes; InitializeAsync logs how that ended.
 */
#include "game/WexoToolKit/SDKImplementations/Massive/MassiveSDKInit.h"

#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"

#include "engine/log/Log.h"

#include <exception>
#include <stdexcept>

namespace game {

namespace {

// Gives the full class name: "MassiveClient" becomes "io.massive.sdk.MassiveClient".
std::string SdkClass(const char* name) { return std::string(MassiveSDKInit::SDK_PACKAGE) + "." + name; }

} // namespace

engine::Task<void> MassiveSDKInit::InitializeAsync() {
    try {
        StartClient();
    } catch (const std::exception& error) {
        engine::Log::Error(" [Massive] MassiveClient failed to start: {}", error.what());
        throw;
    }
    engine::Log::Info(" [Massive] MassiveClient started successfully.");
    co_return;
}

void MassiveSDKInit::StartClient() {
    enginePlayerClass = AndroidBridge::FindClass(ENGINE_PLAYER_CLASS);
    currentActivity = std::make_shared<AndroidJavaObject>(AndroidJavaObject{enginePlayerClass->className + ".currentActivity"});
    const std::string clientToken = SDKSettings::Instance().GetKey(CLIENT_TOKEN_KEY);
    // Thrown before an SDK class is looked up, so Settings and API keep their earlier values, null
    // on a first start.
    if (clientToken.empty()) throw std::runtime_error(std::string("no client token under ") + CLIENT_TOKEN_KEY + " in the key store");
    // init(clientToken, currentActivity, no result callback); the options below are not handed to the SDK.
    std::shared_ptr<AndroidJavaObject> client = AndroidBridge::FindClass(SdkClass("MassiveClient"));
    AndroidBridge::FindClass(SdkClass("MassiveNotificationOptions"));
    AndroidBridge::FindClass(SdkClass("MassiveServiceType"));
    Settings = AndroidBridge::FindClass(SdkClass("MassiveOptions"));
    // Assigned last, so a throw earlier in this method leaves API as it was.
    API = client;
}

void MassiveSDKInit::DebugInitilize() { engine::Log::Info("[SDKes] MassiveSDKInit"); }

} // namespace game
