/*
 * Turns WAV data into shared 16-bit clips and caches them by path. AudioClips::Load looks in the
 * cache, then LoadWav reads the whole file, ParseWav walks its chunks and FromSamples makes the
 * last checks and builds the clip. A failed check is logged and travels back as null, which the
 * cache stores like a clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"

#include <fstream>
#include <iterator>
#include <map>

namespace engine {

namespace {

// Assembles a little-endian value whatever the byte order of the host: 44 AC 00 00 (hex) gives
// 44100. The caller must make sure that four bytes exist at `at`.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

bool Tag(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag) {
    return bytes[at] == tag[0] && bytes[at + 1] == tag[1] && bytes[at + 2] == tag[2] && bytes[at + 3] == tag[3];
}

std::shared_ptr<AudioClip> Fail(const std::string& name, const char* reason) {
    Log::Error("[AudioClip] {}: {}", name, reason);
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples) {
    if (sampleRate <= 0) return Fail(name, "the sample rate must be positive");
    if (channels != 1 && channels != 2) return Fail(name, "only mono and stereo clips are supported");
    // The channel check above also keeps this divisor from being zero. Five samples in stereo
    // would leave half a frame and are refused.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) return Fail(name, "the samples do not make whole frames");
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_sampleRate = sampleRate;
    clip->_channels = channels;
    clip->_data = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::ParseWav(std::string name, std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) return Fail(name, "not a RIFF/WAVE file");
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // Each pass needs a whole 8-byte chunk header; fewer bytes left at the end are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // `body` is at most bytes.size() here, so the subtraction cannot wrap, whereas `body +
        // size` could overflow with a 32-bit size_t.
        if (size > bytes.size() - body) return Fail(name, "a chunk runs past the end of the file");
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) return Fail(name, "the format chunk is too short");
            if (ReadU16(bytes, body) != 1) return Fail(name, "only uncompressed PCM is supported");
            channels = ReadU16(bytes, body + 2);
            // A rate above 2147483647 turns negative in this cast and is then refused by
            // FromSamples.
            rate = static_cast<int>(ReadU32(bytes, body + 4));
            bits = ReadU16(bytes, body + 14);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            // The bit depth from the format chunk decides how the samples are decoded, so it has
            // to be known first.
            if (!haveFormat) return Fail(name, "the data chunk comes before the format chunk");
            if (bits != 8 && bits != 16) return Fail(name, "only 8-bit and 16-bit samples are supported");
            std::vector<std::int16_t> samples;
            if (bits == 16) {
                // The division drops an odd last byte, so the loop stays inside the chunk.
                samples.resize(size / 2);
                for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(ReadU16(bytes, body + i * 2));
            } else {
                samples.resize(size);
                // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128
                // becomes 0 and 255 becomes 32512.
                for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((bytes[body + i] - 128) << 8);
            }
            // The first data chunk ends the parse; chunks after it are not looked at.
            return FromSamples(std::move(name), rate, channels, std::move(samples));
        }
        // A 5-byte body moves on by 6. If the padding byte is missing at the end of the file, `at`
        // passes the end by one and the loop stops.
        at = body + size + (size & 1u); // chunks are padded to an even size
    }
    return Fail(name, "no data chunk");
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return Fail(file.string(), "the file cannot be read");
    // The stream-buffer iterators copy raw bytes without skipping whitespace. The extra
    // parentheses keep the line from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    return ParseWav(file.stem().string(), bytes);
}

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

} // namespace

std::shared_ptr<AudioClip> AudioClips::Load(const std::string& path) {
    std::string key = path;
    // Makes "Sounds/A" and "Sounds/A.wav" share one entry. The comparison is case-sensitive, and a
    // path of just ".wav" is left as it is.
    if (key.size() > 4 && key.compare(key.size() - 4, 4, ".wav") == 0) key.resize(key.size() - 4);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip = AudioClip::LoadWav(AssetRegistry::Root() / (key + ".wav"));
    // Stores a null clip too, so a broken file is logged once and later calls return null from the
    // cache.
    cache.emplace(key, clip);
    return clip;
}

void AudioClips::Clear() { Cache().clear(); }

} // namespace engine
