#pragma once

#include "game/WexoToolKit/Runtime/Core/Consent/ConsentInit.h"
#include "game/WexoToolKit/SDKImplementations/Android/AndroidBridge.h"
#include "game/WexoToolKit/SDKImplementations/Bright/ChoiceListener.h"

#include <memory>

namespace game {

// The web-indexing SDK's start: makes the listener through which the SDK reports the player's choice.
class BrightSDKInit : public ConsentInit {
public:
    // Makes a new choice listener; completes at once.
    engine::Task<void> InitializeAsync() override;
    // "[SDKes] BrightSDKInit" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "BrightSDKInit"; }

    std::shared_ptr<AndroidJavaObject> enginePlayerClass;
    std::shared_ptr<AndroidJavaObject> currentActivity;
    std::shared_ptr<AndroidJavaObject> brightApi;
    std::shared_ptr<AndroidJavaObject> settings;
    std::shared_ptr<ChoiceListener> choiceListener;
};

} // namespace game
