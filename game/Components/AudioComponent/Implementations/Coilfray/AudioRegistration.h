#pragma once

namespace engine {
class GameObject;
}

namespace game {

// Registers the audio asset types ("AudioComponent", "AudioPackConfig", "AudioClipConfig",
// "SoundTypeVariable", "PlaySoundEvent", "AudioRunner", "BaseAudioComponentInstaller",
// "AudioComponentInstaller"). The runner's pitch curve is a "CurvedValue" (RegisterFrameworkHelpers).
void RegisterAudio();

// Puts the game's sound on the project context's object: the sound player's installer (from the
// asset BASE_AUDIO_INSTALLER_PATH), made once per run, and the background music, which plays for
// the whole run.
void AddAudioToProjectContext(engine::GameObject* projectContext);

// Puts the level's sound reactions on the level scene's context, beside its round updater: the
// installer of the asset AUDIO_INSTALLER_PATH, which keeps the project's sound player and adds
// the kill, lose and eating sounds.
void AddAudioRunnerToGameScene(engine::GameObject* sceneContext);

inline constexpr const char* BASE_AUDIO_INSTALLER_PATH = "Audio/BaseAudioComponentInstaller";
inline constexpr const char* AUDIO_INSTALLER_PATH = "Audio/AudioComponentInstaller";

} // namespace game
