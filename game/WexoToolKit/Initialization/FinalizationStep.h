#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 7: marks start-up complete, starts push notifications and raises Initialized.
class FinalizationStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "FinalizationStep"; }
};

} // namespace game
