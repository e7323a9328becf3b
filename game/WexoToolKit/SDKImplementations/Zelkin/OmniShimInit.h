#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The partner wrapper SDK's start-up. The wrapper is not connected in this edition: the start
// completes at once.
class OmniShimInit : public ISDKInit {
public:
    // Seconds the wrapper would be given to start; not used while it is not connected.
    static constexpr float INITIALIZATION_TIMEOUT = 50.0f;

    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] OmniShim Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "OmniShimInit"; }
};

} // namespace game
