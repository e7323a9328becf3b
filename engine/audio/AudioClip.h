#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory as signed 16-bit PCM frames (interleaved when stereo). Clips are shared:
// sources and backends keep a shared_ptr, so a clip lives as long as something plays it.
class AudioClip {
public:
    // A clip made from samples (interleaved by channel); null with an Error for a rate of 0,
    // a channel count other than 1 or 2 or a sample count that is not a whole number of frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);
    // Parses a RIFF/WAVE file image (PCM 8 or 16 bit, mono or stereo); null with an Error naming
    // `name` and the reason when the data is not such a file.
    static std::shared_ptr<AudioClip> ParseWav(std::string name, std::span<const std::uint8_t> bytes);
    // Reads and parses a WAV file; null with an Error when it cannot be read or parsed.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& file);

    const std::string& name() const { return _name; }
    int frequency() const { return _sampleRate; }
    int channels() const { return _channels; }
    // Frames (one sample per channel each).
    std::size_t samples() const { return _channels > 0 ? _data.size() / static_cast<std::size_t>(_channels) : 0; }
    // Seconds at pitch 1.
    float length() const { return _sampleRate > 0 ? static_cast<float>(samples()) / static_cast<float>(_sampleRate) : 0.0f; }
    const std::vector<std::int16_t>& data() const { return _data; }

private:
    std::string _name;
    int _sampleRate = 0;
    int _channels = 0;
    std::vector<std::int16_t> _data;
};

// Clips loaded by asset path ("Sounds/Botton_1" reads <assets root>/Sounds/Botton_1.wav), each
// file read once per run.
class AudioClips {
public:
    // The clip at `path` (".wav" may be given or left out); null with an Error when missing or broken
    // (the failure is remembered: the file is not read again until Clear).
    static std::shared_ptr<AudioClip> Load(const std::string& path);

private:
    friend struct AudioClipsTestAccess;

    // Forgets every loaded clip (a new run); clips still held elsewhere stay valid.
    static void Clear();
};

} // namespace engine
