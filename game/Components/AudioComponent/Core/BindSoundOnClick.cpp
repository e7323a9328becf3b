/*
 * Sends a click as a default request for one sound kind, by event or by direct call, and logs a
 * warning when the chosen route is not set.
 */
#include "game/Components/AudioComponent/Core/BindSoundOnClick.h"

#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"

#include "engine/log/Log.h"

namespace game {

void BindSoundOnClick::Construct(engine::Optional<IAudioPlayer> audioPlayer) { _audioPlayer = audioPlayer.Get(); }

void BindSoundOnClick::OnPointerClick() {
    const SoundPlaybackData request(soundClipType);
    // The routes do not back each other up: a missing event is not replaced by the injected
    // player.
    if (playWithEvent) {
        if (playSoundEvent) playSoundEvent->Raise(request);
        else engine::Log::Warning("[BindSoundOnClick] {} plays with an event but has none", name());
        return;
    }
    if (_audioPlayer) _audioPlayer->PlaySound(request);
    else engine::Log::Warning("[BindSoundOnClick] {} has no audio player", name());
}

} // namespace game
