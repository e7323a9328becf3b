#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Marks start-up complete and raises Initialized.
class FinalizationStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
};

} // namespace game
