#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The engine online-services start-up; no online-services core is connected yet, so it completes at once.
class EngineGameServicesInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] Engine Services Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "EngineGameServicesInit"; }
};

} // namespace game
