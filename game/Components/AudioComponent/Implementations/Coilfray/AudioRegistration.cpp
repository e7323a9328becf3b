/*
 * Makes the audio assets loadable by type name and hangs two installers on game objects. The
 * project context gets the base installer and the music, and the level scene gets the derived
 * installer, which adds the runner. Both functions load an asset first and leave the object
 * untouched when that fails, so a missing asset is logged and the game goes on.
 */
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRegistration.h"

#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/AudioComponent.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioComponentInstaller.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRunner.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/PlaySoundOnEnable.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace game {

void RegisterAudio() {
    using engine::AssetRegistry;
    AssetRegistry::RegisterType<AudioComponent>("AudioComponent");
    AssetRegistry::RegisterType<AudioPackConfig>("AudioPackConfig");
    AssetRegistry::RegisterType<AudioClipConfig>("AudioClipConfig");
    AssetRegistry::RegisterType<SoundTypeVariable>("SoundTypeVariable");
    AssetRegistry::RegisterType<PlaySoundEvent>("PlaySoundEvent");
    AssetRegistry::RegisterType<AudioRunner>("AudioRunner");
    // Both installer types are registered because both are loaded below: the base one for the
    // project context, the derived one for the level scene.
    AssetRegistry::RegisterType<BaseAudioComponentInstaller>("BaseAudioComponentInstaller");
    AssetRegistry::RegisterType<AudioComponentInstaller>("AudioComponentInstaller");
}

void AddAudioToProjectContext(engine::GameObject* projectContext) {
    auto* installer = engine::AssetRegistry::Load<BaseAudioComponentInstaller>(BASE_AUDIO_INSTALLER_PATH);
    if (!installer) {
        engine::Log::Error("[AudioRegistration] No audio installer at {}: the game runs without sound", BASE_AUDIO_INSTALLER_PATH);
        return;
    }
    // The host component carries the installer asset. It and the music are added only after a
    // successful load, so no music component appears when this installer is missing.
    projectContext->AddComponent<AudioInstallerHost>()->installer = installer;
    projectContext->AddComponent<PlaySoundOnEnable>()->sounds = {SoundClipType::Music};
}

void AddAudioRunnerToGameScene(engine::GameObject* sceneContext) {
    auto* installer = engine::AssetRegistry::Load<AudioComponentInstaller>(AUDIO_INSTALLER_PATH);
    if (!installer) {
        engine::Log::Error("[AudioRegistration] No audio installer at {}: levels play no kill, lose or eating sound", AUDIO_INSTALLER_PATH);
        return;
    }
    // No music is added here, since the project context's component already plays it.
    sceneContext->AddComponent<AudioInstallerHost>()->installer = installer;
}

} // namespace game
