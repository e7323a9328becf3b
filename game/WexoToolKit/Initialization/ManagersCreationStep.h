#pragma once

#include "game/WexoToolKit/Initialization/BaseInitializationStep.h"

namespace game {

// Creates every manager, so that from here on every accessor of the toolkit answers one.
class ManagersCreationStep : public BaseInitializationStep {
public:
    engine::Task<bool> Execute() override;
};

} // namespace game
