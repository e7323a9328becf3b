#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

class LevelTypesCollection;

// Binds IGetLevelType to the collection asset (a single instance, not owned by the container).
class LevelTypesInstaller : public engine::MonoInstaller {
public:
    LevelTypesCollection* levelTypesCollection = nullptr;

    // Nothing is bound (logged) without a collection.
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
