/*
 * Makes two updaters from one template and binds both to the container as IUpdater, told apart by
 * an id. With the default template name, RegisterTemplate has to run before InstallBindings,
 * because the prefab is found by that name.
 */
#include "game/Components/Updater/UpdaterInstaller.h"

#include "game/Components/Updater/SceneUpdater.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/Prefab.h"

#include <fmt/format.h>

namespace game {

void UpdaterInstaller::InstallBindings(engine::DiContainer& container) {
    // The index doubles as the UpdaterType value: 0 is NoRestrictions and 1 is OnlyRound.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* clone = engine::Prefab::Instantiate(sceneUpdaterTemplate, transform());
        SceneUpdater* updater = clone ? clone->GetComponentInChildren<SceneUpdater>(true) : nullptr;
        if (!updater) {
            engine::Log::Error("[UpdaterInstaller] The template '{}' has no SceneUpdater; no updaters bound", sceneUpdaterTemplate);
            if (clone) engine::GameObject::Destroy(clone);
            return;
        }
        const auto type = static_cast<UpdaterType>(i);
        clone->SetName(fmt::format("SceneUpdater_{0}", EnumName(type)));
        if (i == 0) {
            // A SceneUpdater starts inactive, so this one is switched on here; the other stays
            // silent until SetState(true) is called on it.
            updater->SetState(true);
            container.Bind<IUpdater>().FromInstance(updater);
        } else {
            container.Bind<IUpdater>().WithId(UpdaterType::OnlyRound).FromInstance(updater);
        }
    }
}

void UpdaterInstaller::RegisterTemplate() {
    engine::Prefab::Register(SceneUpdater::SceneUpdaterPath, [](engine::Transform* parent) {
        engine::GameObject* root = engine::GameObject::Create("SceneUpdater", parent);
        root->AddComponent<SceneUpdater>();
        return root;
    });
}

} // namespace game
