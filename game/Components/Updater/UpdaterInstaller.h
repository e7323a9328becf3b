#pragma once

#include "engine/di/MonoInstaller.h"

#include <string>

namespace game {

class SceneUpdater;

// Gives a scene its two updaters: "SceneUpdater_NoRestrictions", active and bound as IUpdater
// without id, and "SceneUpdater_OnlyRound", inactive and bound as IUpdater with the id
// UpdaterType::OnlyRound. Both are children of the installer's object.
class UpdaterInstaller : public engine::MonoInstaller {
public:
    // The template the updaters are made from.
    std::string sceneUpdaterTemplate = "Infrastructure/SceneUpdater";

    void InstallBindings(engine::DiContainer& container) override;

    // Registers the "Infrastructure/SceneUpdater" template (an object with a SceneUpdater).
    static void RegisterTemplate();
};

} // namespace game
