#pragma once

#include "game/Components/AudioComponent/Core/SoundPlaybackData.h"

namespace game {

// The game's one door to sound.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    // Plays the request's kind, unless its sound type is off or it is asked for too often.
    virtual void PlaySound(const SoundPlaybackData& request) = 0;
    // Stops the kind's dedicated source, when it has one.
    virtual void StopSound(const SoundPlaybackData& request) = 0;
};

} // namespace game
