#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

#include <string>

namespace game {

// The attribution start-up: reads the developer key "AF_SdkKey" from the key store; without one the
// attribution service stays unstarted. No attribution client is connected in this edition yet, so a
// key is only kept.
class AppsFlyerInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override;
    // "[SDKes] AppsFlyer Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "AppsFlyerInit"; }

    // True once a developer key was read.
    bool HasDeveloperKey() const { return !_developerKey.empty(); }

private:
    std::string _developerKey;
};

} // namespace game
