#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 6: chooses the ad limiter by the active subscriptions.
class AdsLimiterSetupStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "AdsLimiterSetupStep"; }
};

} // namespace game
