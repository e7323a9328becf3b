#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// A platform start-up with nothing to start; it only says so in the engine log.
class AndroidTune : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] AndroidTune initialized" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "AndroidTune"; }
};

} // namespace game
