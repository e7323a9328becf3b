#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The start of the iOS tracking-authorisation request; the request itself is absent from this build.
class IOSAttInit : public ISDKInit {
public:
    // Completes at once.
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] IOS ATT Initilize" to the toolkit logger.
    void DebugInitilize() override;
    const char* TypeName() const override { return "IOSAttInit"; }
};

} // namespace game
