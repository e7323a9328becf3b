#pragma once

#include "engine/di/MonoInstaller.h"

#include <memory>

namespace game {

class BattlePassStandIn;
class BossFightConfig;
class LocationCollection;
class LocationController;

// The boss scene's installer: binds the duel's config and the scene's location controller (unless
// the arena's installer bound it already), each as a single instance. Until the battle pass and
// the location services are bound by the project, it also binds the locations and a battle-pass
// stand-in answering `battlePassCompleted`, each only when nothing else is bound.
class BossInstaller : public engine::MonoInstaller {
public:
    LocationController* locationController = nullptr;
    BossFightConfig* bossFightConfig = nullptr;
    LocationCollection* locations = nullptr;
    bool battlePassCompleted = false;

    BossInstaller();
    ~BossInstaller() override;

    // A missing config is logged and left unbound.
    void InstallBindings(engine::DiContainer& container) override;

private:
    std::unique_ptr<BattlePassStandIn> _battlePass;
};

} // namespace game
