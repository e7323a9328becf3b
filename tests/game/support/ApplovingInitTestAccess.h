#pragma once

#include "game/WexoToolKit/SDKImplementations/Applovin/ApplovingInit.h"

#include "sdk/AdMediationSandbox.h"

namespace game {

// What tests do to the ad-mediation start-up that a run never does.
struct ApplovingInitTestAccess {
    // Forgets the start and resets the sandbox SDK.
    static void Forget() {
        ApplovingInit::_isInitialized = false;
        sdk::AdMediationSandbox::Reset();
    }
};

} // namespace game
