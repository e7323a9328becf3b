#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

class LocationCollection;
class LocationController;
class SceneReferences;

// Binds the arena's services in the game scene: the location controller and the scene
// references (their scene instances, not owned), the arena environments (the location
// collection, unless an environment source is bound already) and a chunk grid per user.
class GameplayInstaller : public engine::MonoInstaller {
public:
    LocationController* locationController = nullptr;
    SceneReferences* sceneReferences = nullptr;
    LocationCollection* locations = nullptr;

    // A missing scene instance is logged and left unbound.
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
