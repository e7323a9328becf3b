// Synthesises the game's sounds as small WAV files (mono, 22050 Hz, 16-bit PCM).
//   coilfray_soundsynth <output folder>
// Every sound is made from sine, triangle and square tones, pitch sweeps and a seeded noise, so
// the output is the same on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Tone lengths, pitches and the WAV header follow this constant. Whoosh applies its cut-off per
// sample, so its colour would shift with the rate.
constexpr int RATE = 22050;
constexpr float PI = std::numbers::pi_v<float>;

using Samples = std::vector<float>;

// A repeatable noise source.
struct Noise {
    std::uint32_t state = 0x12345678u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result runs from -1 up to but not including
        // 1: a state of 0x80000000 gives 8388608 / 16777216 = 0.5, and so 0.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    }
};

Samples Silence(float seconds) { return Samples(static_cast<std::size_t>(seconds * RATE), 0.0f); }

// Adds `source` into `into` starting at `at` seconds.
void Mix(Samples& into, const Samples& source, float at, float gain = 1.0f) {
    // `at` must not be negative, since it becomes an unsigned index. `into` grows with silence
    // when the source ends past it, so nothing is cut off.
    const std::size_t start = static_cast<std::size_t>(at * RATE);
    if (into.size() < start + source.size()) into.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) into[start + i] += source[i] * gain;
}

enum class Wave { Sine, Triangle, Square };

// `phase` counts cycles, not radians, and may grow past 1. The triangle runs from -1 at phase 0
// through 0 at 0.25 to 1 at 0.5.
float Oscillator(Wave wave, float phase) {
    switch (wave) {
    case Wave::Sine: return std::sin(2.0f * PI * phase);
    case Wave::Triangle: return 4.0f * std::abs(phase - std::floor(phase + 0.5f)) - 1.0f;
    case Wave::Square: return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;
    }
    return 0.0f;
}

// A tone gliding from `from` to `to` Hz with a short attack and an exponential decay.
Samples Tone(float seconds, float from, float to, Wave wave = Wave::Sine, float decay = 6.0f, float attack = 0.004f) {
    Samples out(static_cast<std::size_t>(seconds * RATE));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float u = t / seconds;
        // The glide is even in pitch rather than in Hz: from 300 to 900 the halfway point is about
        // 520, not 600. Both ends must be above zero.
        const float frequency = from * std::pow(to / from, u);
        // Summing the phase step by step keeps the wave continuous while the frequency changes;
        // frequency * t would bend the pitch.
        phase += frequency / RATE;
        // Attack ramp, decay and a 5 ms fade-out multiply together, so the tone starts at zero and
        // ends close to it, without clicks. Decay works on the fraction played: 6 leaves e^-6,
        // about 0.25 %, whatever the length. `attack` must be above zero, or the first sample is 0
        // / 0.
        const float envelope = std::min(1.0f, t / attack) * std::exp(-decay * u) * std::min(1.0f, (seconds - t) / 0.005f);
        out[i] = Oscillator(wave, phase) * envelope;
    }
    return out;
}

// Noise through a one-pole low-pass whose cut-off moves from `from` to `to` (0..1 of the band).
Samples Whoosh(float seconds, float from, float to, float decay, std::uint32_t seed) {
    Noise noise{seed};
    Samples out(static_cast<std::size_t>(seconds * RATE));
    float state = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(out.size());
        const float cut = from + (to - from) * u;
        // Moves `state` by the fraction `cut` towards the noise: at 1 the noise passes unchanged,
        // near 0 only slow movement is left.
        state += cut * (noise.Next() - state);
        const float envelope = std::sin(PI * u) * std::exp(-decay * u);
        out[i] = state * envelope * 1.5f;
    }
    return out;
}

// Twelve semitones double the frequency: 3 gives about 523 Hz, -21 about 131 Hz.
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

Samples Arpeggio(const std::vector<int>& notes, float step, float length, Wave wave, float decay) {
    Samples out;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float f = Note(notes[i]);
        // Notes overlap when `length` exceeds `step`: four notes with 0.05 and 0.12 last 3 * 0.05
        // + 0.12 = 0.27 s.
        Mix(out, Tone(length, f, f, wave, decay), step * static_cast<float>(i));
    }
    return out;
}

// The background loop: a bar of four beats (bass, chord stabs, a hi-hat) that repeats seamlessly.
Samples MusicLoop() {
    const float beat = 0.4f;
    Samples out = Silence(beat * 4.0f);
    const int bass[4] = {-21, -21, -16, -19};
    const std::vector<int> chords[4] = {{3, 7, 10}, {3, 7, 10}, {8, 12, 15}, {5, 10, 13}};
    Noise noise{99};
    for (int b = 0; b < 4; ++b) {
        const float at = beat * static_cast<float>(b);
        const float low = Note(bass[b]);
        // Within a 0.4 s beat the bass stops at 0.36 s and the offbeat stab at 0.38 s, so no note
        // is cut by the bar's end.
        Mix(out, Tone(beat * 0.9f, low, low, Wave::Triangle, 3.0f, 0.01f), at, 0.55f);
        for (int n : chords[b]) Mix(out, Tone(0.18f, Note(n), Note(n), Wave::Square, 5.0f, 0.005f), at + beat * 0.5f, 0.12f);
        Samples hat(static_cast<std::size_t>(0.03f * RATE));
        // One generator runs through the bar, so the hat changes from beat to beat, though both
        // hits in a beat share the same samples.
        for (std::size_t i = 0; i < hat.size(); ++i) hat[i] = noise.Next() * std::exp(-8.0f * static_cast<float>(i) / static_cast<float>(hat.size()));
        Mix(out, hat, at, 0.15f);
        Mix(out, hat, at + beat * 0.5f, 0.1f);
    }
    out.resize(static_cast<std::size_t>(beat * 4.0f * RATE)); // exactly one bar, so the loop has no gap
    return out;
}

bool WriteWav(const std::filesystem::path& file, Samples samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // Scales the loudest sample to 0.85, so gains matter between the parts of one sound, not
    // between files. Silence gets 0 instead of a division by zero.
    const float scale = peak > 0.0f ? 0.85f / peak : 0.0f;
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    // Bytes go out lowest first, as WAV requires, whatever the machine's own order.
    auto u32 = [&out](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff)); };
    auto u16 = [&out](std::uint16_t v) { out.put(static_cast<char>(v & 0xff)); out.put(static_cast<char>(v >> 8)); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // This size leaves out the first 8 of the header's 44 bytes, hence 36.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(RATE);
    u32(RATE * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // A peak of -0.85 becomes -27852, stored as 37684 in two's complement.
    for (float s : samples) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -1.0f, 1.0f) * 32767.0f))));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: coilfray_soundsynth <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    // An entry's name becomes its file name, and its function runs only when the loop below
    // reaches it.
    const std::vector<std::pair<std::string, std::function<Samples()>>> sounds = {
        {"Botton_1", [] { return Tone(0.05f, 1300, 900, Wave::Sine, 8.0f, 0.001f); }},
        {"Botton_2", [] { return Tone(0.05f, 1150, 800, Wave::Sine, 8.0f, 0.001f); }},
        {"Eat_1", [] { return Tone(0.09f, 620, 300, Wave::Sine, 4.0f); }},
        {"Eat_2", [] { return Tone(0.09f, 700, 340, Wave::Sine, 4.0f); }},
        {"Eat_Enemy", [] {
             Samples out = Tone(0.18f, 180, 70, Wave::Triangle, 4.0f);
             Mix(out, Whoosh(0.12f, 0.9f, 0.3f, 3.0f, 7), 0.0f, 0.8f);
             return out;
         }},
        {"HUD_Coin", [] {
             Samples out = Tone(0.09f, Note(14), Note(14), Wave::Square, 4.0f);
             Mix(out, Tone(0.16f, Note(19), Note(19), Wave::Square, 5.0f), 0.07f);
             return out;
         }},
        {"HUD_Gem", [] { return Arpeggio({19, 23, 26, 31}, 0.05f, 0.12f, Wave::Sine, 5.0f); }},
        {"Lose", [] { return Arpeggio({0, -2, -5, -9}, 0.18f, 0.3f, Wave::Triangle, 3.0f); }},
        {"Open_Road_Map", [] { return Whoosh(0.4f, 0.05f, 0.6f, 1.0f, 11); }},
        {"Result_Screen", [] { return Arpeggio({3, 7, 10, 15, 19}, 0.12f, 0.35f, Wave::Square, 3.0f); }},
        {"RV_Magnet", [] {
             Samples out = Tone(0.35f, 300, 900, Wave::Triangle, 1.0f);
             // An 18 Hz tremolo: the gain swings between 0.2 and 1.
             for (std::size_t i = 0; i < out.size(); ++i) out[i] *= 0.6f + 0.4f * std::sin(2.0f * PI * 18.0f * static_cast<float>(i) / RATE);
             return out;
         }},
        {"Skin_Equip", [] {
             Samples out = Whoosh(0.15f, 0.2f, 0.8f, 2.0f, 5);
             Mix(out, Tone(0.2f, Note(24), Note(24), Wave::Sine, 4.0f), 0.1f);
             return out;
         }},
        {"Snake_LVL_UP", [] { return Arpeggio({7, 11, 14, 19, 23}, 0.07f, 0.18f, Wave::Square, 4.0f); }},
        {"Speed", [] { return Whoosh(0.35f, 0.05f, 0.9f, 0.5f, 23); }},
        {"Take_Coin", [] { return Tone(0.1f, Note(26), Note(31), Wave::Square, 5.0f, 0.002f); }},
        {"Take_Gem", [] { return Arpeggio({31, 35}, 0.04f, 0.1f, Wave::Sine, 4.0f); }},
        {"Upgrade", [] { return Tone(0.45f, 220, 1200, Wave::Square, 1.5f, 0.01f); }},
        {"Music", [] { return MusicLoop(); }},
    };
    for (const auto& [name, make] : sounds) {
        const std::filesystem::path file = folder / (name + ".wav");
        // The first failure stops the run with exit code 1; files already written stay.
        if (!WriteWav(file, make())) {
            std::fprintf(stderr, "coilfray_soundsynth: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    std::printf("coilfray_soundsynth: %zu sounds written to %s\n", sounds.size(), folder.string().c_str());
    return 0;
}
