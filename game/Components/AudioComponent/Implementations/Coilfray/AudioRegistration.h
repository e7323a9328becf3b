#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Registers the audio asset types ("AudioComponent", "AudioPackConfig", "AudioClipConfig",
// "SoundTypeVariable", "PlaySoundEvent", "AudioRunner", "BaseAudioComponentInstaller",
// "AudioComponentInstaller"). The runner's pitch curve is a "CurvedValue" (RegisterFrameworkHelpers).
void RegisterAudio();

// Puts the game's sound on the project context's object: the audio installer (from the asset
// AUDIO_INSTALLER_PATH) and the background music, which plays for the whole run.
void AddAudioToProjectContext(engine::GameObject* projectContext);

inline constexpr const char* AUDIO_INSTALLER_PATH = "Audio/AudioComponentInstaller";

} // namespace game
