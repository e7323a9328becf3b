#pragma once

#include "game/Components/AudioComponent/Core/SoundPlaybackData.h"

#include "engine/signals/GameEvent.h"

namespace game {

// An event asset that carries a sound request to whoever listens (the audio component).
class PlaySoundEvent : public engine::GameEvent<const SoundPlaybackData&> {
public:
    // Raises a default request for the configuration's kind (nothing for null).
    void Play(const AudioClipConfig* config);
    // Raises a default request for the kind.
    void Play(SoundClipType type) { Raise(SoundPlaybackData(type)); }
};

} // namespace game
