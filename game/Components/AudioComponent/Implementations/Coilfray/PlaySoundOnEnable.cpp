/*
 * Turns enabling and disabling into play and stop requests, one for each listed sound in list
 * order. The player is optional: without one, both handlers return at once.
 */
#include "game/Components/AudioComponent/Implementations/Coilfray/PlaySoundOnEnable.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"

namespace game {

void PlaySoundOnEnable::Construct(engine::Optional<IAudioPlayer> audioPlayer) { _audioPlayer = audioPlayer.Get(); }

void PlaySoundOnEnable::OnEnable() {
    if (!_audioPlayer) return;
    for (SoundClipType type : sounds) _audioPlayer->PlaySound(SoundPlaybackData(type));
}

void PlaySoundOnEnable::OnDisable() {
    if (!_audioPlayer) return;
    for (SoundClipType type : sounds) _audioPlayer->StopSound(SoundPlaybackData(type));
}

} // namespace game
