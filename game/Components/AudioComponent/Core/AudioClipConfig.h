#pragma once

#include "game/Components/AudioComponent/Core/SoundClipType.h"

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {
class AssetReader;
class AudioClip;
} // namespace engine

namespace game {

// One clip a sound kind may play, with its volume and pitch range.
struct AudioClipProperties {
    // Read from "clip": the asset path of a WAV file ("Sounds/Eat_1"); null when missing (logged).
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 0.5f;
    // Minimum (x) and maximum (y) pitch; a pitch is drawn between them, both included.
    engine::Vector2 pitch{1.0f, 1.0f};

    void Deserialize(const engine::AssetReader& reader);
};

// The clips of one sound kind and how they play.
class AudioClipConfig : public engine::Asset {
public:
    SoundClipType soundClipType = SoundClipType::Botton;
    SoundType soundType = SoundType::SFX;
    // The kind plays on a persistent source of its own (music, loops) instead of the shared one.
    bool needSeparatedSource = false;
    // For the dedicated source.
    bool looped = false;
    // Seconds the dedicated source takes to rise to its volume when played.
    float fadeInDuration = 0.0f;
    std::vector<AudioClipProperties> audioClips;

    void Deserialize(const engine::AssetReader& reader) override;
};

} // namespace game
