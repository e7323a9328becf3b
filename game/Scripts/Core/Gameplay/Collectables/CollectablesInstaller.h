#pragma once

#include "engine/di/Installer.h"

namespace game {

class CollectableScaleControllerConfig;

// Binds the pickups' services of a game scene: CollectableScaleController (as itself) and
// CollectableSpawner (as itself and IGetSpawnedCollectables), each a new instance per request,
// the controller made with `scaleControllerConfig` (defaults when null). The container owns them.
class CollectablesInstaller : public engine::Installer {
public:
    explicit CollectablesInstaller(const CollectableScaleControllerConfig* config = nullptr) : scaleControllerConfig(config) {}

    const CollectableScaleControllerConfig* scaleControllerConfig = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
};

// Registers the pickup asset types and the coin pickup template ("Gameplay/Collectables/CoinPickup").
void RegisterCollectables();

} // namespace game
