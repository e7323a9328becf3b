#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The product-analytics service's start-up; the service is not connected in this edition, so the
// start completes at once.
class DevToDevInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] DevToDevInit Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "DevToDevInit"; }
};

} // namespace game
