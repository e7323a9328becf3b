#pragma once

#include "engine/di/MonoInstaller.h"

namespace game {

class BossFightConfig;
class LocationCollection;
class LocationController;

// The boss scene's installer: binds the duel's config and the scene's location controller (unless
// the arena's installer bound it already), each as a single instance, and the locations when
// nothing else binds them.
class BossInstaller : public engine::MonoInstaller {
public:
    LocationController* locationController = nullptr;
    BossFightConfig* bossFightConfig = nullptr;
    LocationCollection* locations = nullptr;

    // A missing config is logged and left unbound.
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game
