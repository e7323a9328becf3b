/*
 * Fills sound configurations from asset data, the clip entries being nested records that each load
 * their own audio file.
 */
#include "game/Components/AudioComponent/Core/AudioClipConfig.h"

#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioClip.h"

namespace game {

void AudioClipProperties::Deserialize(const engine::AssetReader& reader) {
    std::string path;
    // A missing or empty path skips the load and leaves the clip null, while volume and pitch are
    // still read.
    if (reader.Read("clip", path) && !path.empty()) clip = engine::AudioClips::Load(path);
    reader.Read("volume", volume);
    reader.Read("pitch", pitch);
}

void AudioClipConfig::Deserialize(const engine::AssetReader& reader) {
    engine::Asset::Deserialize(reader);
    reader.Read("soundClipType", soundClipType);
    reader.Read("soundType", soundType);
    reader.Read("needSeparatedSource", needSeparatedSource);
    reader.Read("looped", looped);
    reader.Read("fadeInDuration", fadeInDuration);
    reader.Read("audioClips", audioClips);
    if (audioClips.empty()) reader.Fail("audioClips", "needs at least one clip");
}

} // namespace game
