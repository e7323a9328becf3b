/*
 * Connects the audio asset to dependency injection: a host in a context forwards the container to
 * an installer asset, which binds the player and its lifetime together.
 */
#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/AudioComponent.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

void BaseAudioComponentInstaller::InstallBindings(engine::DiContainer& container) {
    // Returning early leaves IAudioPlayer unbound by this installer, so those who inject it need
    // to accept its absence, as BindSoundOnClick does with Optional.
    if (!audioComponent) {
        engine::Log::Error("[BaseAudioComponentInstaller] No audio component to bind");
        return;
    }
    AssetLifetime<AudioComponent>::Bind<IAudioPlayer>(container, audioComponent);
}

void BaseAudioComponentInstaller::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.ReadRef("audioComponent", audioComponent);
}

void AudioInstallerHost::InstallBindings(engine::DiContainer& container) {
    if (installer) installer->InstallBindings(container);
    else engine::Log::Error("[AudioInstallerHost] No installer asset set");
}

} // namespace game
