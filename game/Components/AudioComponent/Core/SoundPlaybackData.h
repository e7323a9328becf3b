#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

namespace game {

class AudioClipConfig;

// One play or stop request.
struct SoundPlaybackData {
    SoundClipType soundClipType = SoundClipType::Botton;
    // Negative: the chosen clip's own volume.
    float volume = -1.0f;
    // With two or more clips, never the clip played last for this kind.
    bool notSameAsPrevious = true;
    // Seconds to wait before a one-shot plays.
    float delay = 0.0f;
    // Skips the sound-type switch and the rate limit.
    bool forcePlay = false;
    // Negative: a random pitch within the chosen clip's range.
    float pitch = -1.0f;
    // When set, the clip is drawn from this configuration instead of the kind's.
    const AudioClipConfig* audioClipConfig = nullptr;

    SoundPlaybackData() = default;
    explicit SoundPlaybackData(SoundClipType type) : soundClipType(type) {}
    // A request for a configuration; the kind stays Botton.
    explicit SoundPlaybackData(const AudioClipConfig* config) : audioClipConfig(config) {}
};

} // namespace game
