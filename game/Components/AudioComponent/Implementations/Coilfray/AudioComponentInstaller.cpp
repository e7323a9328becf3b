/*
 * Binds audio in two independent steps: the sound player through the base installer, then the
 * runner that reacts to game events. The player's step is skipped where the container already has
 * one, while the runner's step is tried on every install.
 */
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioComponentInstaller.h"

#include "game/Components/AudioComponent/Core/AssetLifetime.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRunner.h"
#include "game/Components/Updater/IUpdater.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

void AudioComponentInstaller::InstallBindings(engine::DiContainer& container) {
    // The sound player is made once per run: a scene's installer keeps the one a parent binds.
    if (!container.HasBinding<IAudioPlayer>()) BaseAudioComponentInstaller::InstallBindings(container);
    // Checked after the player's step, so a missing runner costs only its own binding.
    if (!audioRunner) {
        engine::Log::Error("[AudioComponentInstaller] No audio runner to bind");
        return;
    }
    AssetLifetime<AudioRunner>::Bind<>(container, audioRunner);
}

void AudioComponentInstaller::Deserialize(const engine::AssetReader& reader) {
    BaseAudioComponentInstaller::Deserialize(reader);
    reader.ReadRef("audioRunner", audioRunner);
}

} // namespace game
