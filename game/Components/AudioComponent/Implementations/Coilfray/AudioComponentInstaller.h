#pragma once

#include "game/Components/AudioComponent/Core/BaseAudioComponentInstaller.h"

namespace game {

class AudioRunner;

// The game's audio installer: the audio component, unless a parent context already binds a sound
// player, then the sound runner (one instance each, constructed when the container starts,
// disposed with it). The level scene hosts it beside its round updater, which the runner needs.
// Fields: "audioComponent", "audioRunner".
class AudioComponentInstaller : public BaseAudioComponentInstaller {
public:
    AudioRunner* audioRunner = nullptr;

    void InstallBindings(engine::DiContainer& container) override;
    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
