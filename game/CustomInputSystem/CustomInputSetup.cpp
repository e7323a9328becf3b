/*
 * Registers the input-action asset type at once and leaves the virtual devices and the logger to a
 * hook.
 */
#include "game/CustomInputSystem/CustomInputSetup.h"

#include "game/CustomInputSystem/Sample/MoveDebugLogger.h"
#include "game/CustomInputSystem/VirtualDevices/VirtualDevicesInitializer.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/input/InputActionAsset.h"
#include "engine/scene/SceneManager.h"

namespace game {

void RegisterCustomInputSystem() {
    engine::AssetRegistry::RegisterType<engine::InputActionAsset>("InputActionAsset");
    // The devices go first, so that they are in place when the logger enables its action set.
    engine::SceneManager::AddBeforeFirstSceneHook([] {
        VirtualDevicesInitializer::Initialize();
        MoveDebugLogger::Start();
    });
}

} // namespace game
