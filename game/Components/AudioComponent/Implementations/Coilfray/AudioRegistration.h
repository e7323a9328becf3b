#pragma once

namespace game {

// Registers the audio asset types ("AudioComponent", "AudioPackConfig", "AudioClipConfig",
// "SoundTypeVariable", "PlaySoundEvent", "AudioRunner", "AudioPitchCurve", "BaseAudioComponentInstaller",
// "AudioComponentInstaller").
void RegisterAudio();

} // namespace game
