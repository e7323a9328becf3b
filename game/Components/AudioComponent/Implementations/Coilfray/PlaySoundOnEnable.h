#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/core/Component.h"
#include "engine/di/DiContainer.h"

#include <vector>

namespace game {

class IAudioPlayer;

// Plays its sound kinds whenever it is enabled and stops them when disabled: the background
// music of a scene, or a jingle when something appears.
class PlaySoundOnEnable : public engine::Component {
public:
    ENGINE_INJECT_CONSTRUCT(engine::Component)

    std::vector<SoundClipType> sounds;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Construct(engine::Optional<IAudioPlayer> audioPlayer);

    IAudioPlayer* _audioPlayer = nullptr;
};

} // namespace game
