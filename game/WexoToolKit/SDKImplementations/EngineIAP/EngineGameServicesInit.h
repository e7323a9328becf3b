#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The start-up of the store's online-services core, in the "production" environment. A failed start is
// reported and ends nothing: the task always completes normally.
class EngineGameServicesInit : public ISDKInit {
public:
    static constexpr const char* PRODUCTION_ENVIRONMENT = "production";

    engine::Task<void> InitializeAsync() override;
    // "[SDKes] Engine Services Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "EngineGameServicesInit"; }
};

} // namespace game
