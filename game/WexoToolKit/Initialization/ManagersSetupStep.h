#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 4: installs the real implementations, starts the purchase facade on the store and waits for the remote configuration's first update.
class ManagersSetupStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "ManagersSetupStep"; }
};

} // namespace game
