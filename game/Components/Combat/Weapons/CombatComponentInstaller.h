#pragma once

#include "engine/assets/Asset.h"
#include "engine/di/Installer.h"

namespace game::Combat {

// Binds IScreenPositionConverter to a ScreenHelper made anew for each injection
// ({"$type": "CombatComponentInstaller"}).
class CombatComponentInstaller : public engine::Asset, public engine::Installer {
public:
    void InstallBindings(engine::DiContainer& container) override;
};

} // namespace game::Combat
