#pragma once

#include "game/Scripts/Infrastructure/TypeSearcher.h"

#include "engine/di/MonoInstaller.h"

namespace game {

// Installs the boot services and modules named by the two type lists: every service before every
// module. Lives in the project context, so what it binds outlives every scene.
class BootInstaller : public engine::MonoInstaller {
public:
    ServiceSearcher* serviceSearcher = nullptr;
    ModuleSearcher* moduleSearcher = nullptr;

    void InstallBindings(engine::DiContainer& container) override;

private:
    void InstallServices(engine::DiContainer& container);
    void InstallModules(engine::DiContainer& container);
};

} // namespace game
