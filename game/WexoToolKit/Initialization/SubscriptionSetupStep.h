#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 5: fetches the main offer screen, waits for the store to start or fail, shows the banner and, when purchases are ready, opens the start-up offer.
class SubscriptionSetupStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "SubscriptionSetupStep"; }
};

} // namespace game
