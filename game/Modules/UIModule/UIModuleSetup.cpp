/*
 * Registers the engine's interface asset types, then the popup container under the name that asset
 * data uses for it.
 */
#include "game/Modules/UIModule/UIModuleSetup.h"

#include "game/Modules/UIModule/Scripts/Popups/PopupContainer.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/SpriteLibrary.h"

namespace game {

void RegisterUiModule() {
    engine::RegisterUiAssetTypes();
    engine::AssetRegistry::RegisterType<PopupContainer>("PopupContainer");
}

} // namespace game
