/*
 * Answers which configuration and which on/off switch apply to a sound. Both lookups scan their
 * list in order, skip null entries and take the first match, so order matters when entries share a
 * kind or type.
 */
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"

#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"

#include "engine/assets/AssetReader.h"
#include "engine/log/Log.h"

namespace game {

AudioClipConfig* AudioPackConfig::GetAudioClipConfig(SoundClipType type) const {
    for (AudioClipConfig* config : audioClipConfigs) {
        if (config && config->soundClipType == type) return config;
    }
    engine::Log::Error("AudioClipConfig not found for {}", EnumName(type));
    return dummyAudioClipConfig;
}

SoundTypeVariable* AudioPackConfig::FirstVariable(SoundType type) const {
    for (SoundTypeVariable* variable : soundTypeVariables) {
        if (variable && variable->soundType == type) return variable;
    }
    return nullptr;
}

// A kind is resolved to its sound type first: if Eat is configured as SFX, the first SFX variable
// decides. When the dummy stands in, its own sound type is used.
bool AudioPackConfig::IsSoundTypeActive(SoundClipType type) const {
    const AudioClipConfig* config = GetAudioClipConfig(type);
    return config && IsSoundTypeActive(config->soundType);
}

bool AudioPackConfig::IsSoundTypeActive(SoundType type) const {
    const SoundTypeVariable* variable = FirstVariable(type);
    return variable && variable->IsActive();
}

// It goes through the same lookup as IsSoundTypeActive, so the variable written is the one read
// back. Without a variable for the type, nothing happens.
void AudioPackConfig::SetMute(SoundType type, bool muted) {
    if (SoundTypeVariable* variable = FirstVariable(type)) variable->SetActiveInPlace(!muted);
}

void AudioPackConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("audioClipConfigs", audioClipConfigs);
    reader.Read("soundTypeVariables", soundTypeVariables);
    reader.ReadRef("dummyAudioClipConfig", dummyAudioClipConfig);
}

} // namespace game
