/*
 * Reduces a configuration to its kind, so listeners look up the configuration themselves.
 */
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"

#include "game/Components/AudioComponent/Core/AudioClipConfig.h"

namespace game {

void PlaySoundEvent::Play(const AudioClipConfig* config) {
    if (config) Raise(SoundPlaybackData(config->soundClipType));
}

} // namespace game
