#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/assets/Asset.h"

#include <vector>

namespace game {

class AudioClipConfig;
class SoundTypeVariable;

// Every sound kind's clip configuration and the sound-type switches.
class AudioPackConfig : public engine::Asset {
public:
    std::vector<AudioClipConfig*> audioClipConfigs;
    std::vector<SoundTypeVariable*> soundTypeVariables;
    // Answered for a kind without a configuration (may be null).
    AudioClipConfig* dummyAudioClipConfig = nullptr;

    // The first configuration of the kind; without one, logs "AudioClipConfig not found for <kind>"
    // and answers the dummy configuration.
    AudioClipConfig* GetAudioClipConfig(SoundClipType type) const;
    // Whether the kind's sound type is switched on: false when the kind has no configuration (nor a
    // dummy) or no variable switches its type.
    bool IsSoundTypeActive(SoundClipType type) const;
    bool IsSoundTypeActive(SoundType type) const;
    // Sets the first variable of the type on/off in place (nothing announced, stored or re-applied).
    void SetMute(SoundType type, bool muted);

    void Deserialize(const engine::AssetReader& reader) override;

private:
    SoundTypeVariable* FirstVariable(SoundType type) const;
};

} // namespace game
