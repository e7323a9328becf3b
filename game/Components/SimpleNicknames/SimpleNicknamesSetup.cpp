/*
 * Registers the nickname asset types and attaches the installer asset to a scene. The asset is not
 * a component, so a small host component on the scene context passes the InstallBindings call on
 * to it. RegisterSimpleNicknames has to come first, since loading the installer needs its type.
 */
#include "game/Components/SimpleNicknames/SimpleNicknamesSetup.h"

#include "game/Components/SimpleNicknames/NicknameInstaller.h"
#include "game/Components/SimpleNicknames/TextFileNicknameProvider.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/di/MonoInstaller.h"
#include "engine/log/Log.h"

namespace game {

namespace {

constexpr const char* INSTALLER_PATH = "Gameplay/Nicknames/NicknameInstaller";

// Runs the nickname installer asset from the scene context.
class NicknameInstallerHost : public engine::MonoInstaller {
public:
    // Null if the asset could not be loaded as a NicknameInstaller; nothing is bound then.
    NicknameInstaller* installer = nullptr;

    void InstallBindings(engine::DiContainer& container) override {
        if (installer) installer->InstallBindings(container);
    }
};

} // namespace

void RegisterSimpleNicknames() {
    engine::AssetRegistry::RegisterType<TextFileNicknameProvider>("TextFileNicknameProvider");
    engine::AssetRegistry::RegisterType<NicknameInstaller>("NicknameInstaller");
}

void AddNicknamesToScene(engine::GameObject* sceneContext) {
    if (!sceneContext) return;
    if (!engine::AssetRegistry::Exists(INSTALLER_PATH)) {
        engine::Log::Error("[SimpleNicknamesSetup] The asset '{0}' is missing; bots keep numbered names", INSTALLER_PATH);
        return;
    }
    // The host gets its installer only after it has been added, so the context must run its
    // installers later than this call.
    sceneContext->AddComponent<NicknameInstallerHost>()->installer = engine::AssetRegistry::Load<NicknameInstaller>(INSTALLER_PATH);
}

} // namespace game
