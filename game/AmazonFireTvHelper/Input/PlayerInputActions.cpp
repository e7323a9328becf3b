/*
 * Wraps a shared, loaded action set in plain pointers that it does not own. Create fills them
 * once, and IsCurrent tells a holder whether they still match the loaded resource, which is to be
 * asked before following them.
 */
#include "game/AmazonFireTvHelper/Input/PlayerInputActions.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/input/InputActionAsset.h"
#include "engine/log/Log.h"

#include <string>

namespace game {

namespace {

// The registry is searched by the path with its folder, while Resources::Load takes the bare name.
std::string ResourcePath() { return std::string(engine::Resources::FOLDER) + "/" + PlayerInputActions::RESOURCE_NAME; }

} // namespace

std::unique_ptr<PlayerInputActions> PlayerInputActions::Create() {
    auto* asset = engine::Resources::Load<engine::InputActionAsset>(RESOURCE_NAME);
    if (!asset) {
        engine::Log::Error("[PlayerInputActions] no action set \"{}\" in the resources", RESOURCE_NAME);
        return nullptr;
    }
    engine::InputActionMap* gameplay = asset->FindActionMap("Gameplay");
    engine::InputActionMap* ui = asset->FindActionMap("UI");
    if (!gameplay || !ui) {
        // Names one map only: when both are missing, the message says "Gameplay".
        engine::Log::Error("[PlayerInputActions] the action set \"{}\" has no map \"{}\"", RESOURCE_NAME, gameplay ? "UI" : "Gameplay");
        return nullptr;
    }
    std::unique_ptr<PlayerInputActions> actions(new PlayerInputActions());
    actions->asset = asset;
    actions->gameplay = gameplay;
    actions->ui = ui;
    // Enabled only after both maps were found, so a failed Create leaves their state in the shared
    // set unchanged.
    gameplay->Enable();
    ui->Enable();
    return actions;
}

bool PlayerInputActions::IsCurrent() const {
    // Compared, never followed: after a clear the old pointers may dangle.
    const engine::Asset* loaded = engine::AssetRegistry::Find(ResourcePath());
    const auto* set = dynamic_cast<const engine::InputActionAsset*>(loaded);
    // A newly loaded set could land at the old address, so the maps are compared as well.
    return set && set == asset && set->FindActionMap("Gameplay") == gameplay && set->FindActionMap("UI") == ui;
}

} // namespace game
