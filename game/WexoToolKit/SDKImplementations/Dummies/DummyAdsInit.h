#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// An ad start-up with nothing to start.
class DummyAdsInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    void DebugInitilize() override {}
    const char* TypeName() const override { return "DummyAdsInit"; }
};

} // namespace game
