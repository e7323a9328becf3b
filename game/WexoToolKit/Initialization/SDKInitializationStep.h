#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Step 3: begins every SDK start-up in list order; none is awaited.
class SDKInitializationStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
    const char* TypeName() const override { return "SDKInitializationStep"; }
};

} // namespace game
