#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 2: creates every manager on its placeholder, so that from here on every accessor answers a manager.
class ManagersCreationStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "ManagersCreationStep"; }
};

} // namespace game
