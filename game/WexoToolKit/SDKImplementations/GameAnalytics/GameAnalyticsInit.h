#pragma once

#include "game/WexoToolKit/Runtime/Core/ISDKInit.h"

namespace game {

// The game-analytics SDK's start-up; the SDK is not connected in this edition, so the start
// completes at once.
class GameAnalyticsInit : public ISDKInit {
public:
    engine::Task<void> InitializeAsync() override { return engine::CompletedTask(); }
    // "[SDKes] GameAnalytics Initilize" to the engine log.
    void DebugInitilize() override;
    const char* TypeName() const override { return "GameAnalyticsInit"; }
};

} // namespace game
