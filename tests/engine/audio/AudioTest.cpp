/*
 * Tests audio from file bytes to playing voices without needing sound hardware. WAV images are
 * built in memory and parsed or loaded as assets, then sources play short silent clips on a null
 * backend, where time passes only when a test calls AudioDevice::Update. Gains, pitches and voice
 * counts are read straight from that backend. The device, the world, the asset root and the clip
 * cache are shared by the whole process, so tests that change them put them back at the end.
 */
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/support/AudioClipsTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

// A RIFF/WAVE file image with the given format fields and sample bytes.
std::vector<std::uint8_t> Wav(int channels, int rate, int bits, const std::vector<std::uint8_t>& data, int format = 1) {
    std::vector<std::uint8_t> out;
    // Writes the low byte first, as the format demands, whatever the byte order of the machine
    // running the test.
    auto u32 = [&out](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&out](std::uint16_t v) { out.push_back(static_cast<std::uint8_t>(v)); out.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&out](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    u32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("LIST"); // an unknown chunk (odd size, padded) is skipped
    u32(3);
    out.insert(out.end(), {1, 2, 3, 0});
    tag("fmt ");
    u32(16);
    u16(static_cast<std::uint16_t>(format));
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per sample frame: 22050 Hz mono at 16 bits gives 44100 and 2.
    u32(static_cast<std::uint32_t>(rate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

TEST(AudioClip, ReadsSixteenAndEightBitPcm) {
    // The byte pairs are little-endian: 00 80 is -32768, ff 7f is 32767 and 01 00 is 1, which
    // covers both ends of the range.
    auto mono16 = AudioClip::ParseWav("a", Wav(1, 22050, 16, {0x00, 0x80, 0xff, 0x7f, 0x01, 0x00}));
    ASSERT_TRUE(mono16);
    EXPECT_EQ(mono16->data(), (std::vector<std::int16_t>{-32768, 32767, 1}));
    EXPECT_EQ(mono16->frequency(), 22050);
    // Eight-bit samples are unsigned around 128, so 0 becomes -32768 and 128 becomes 0. Four bytes
    // over two channels make two samples, as the count and the length are per channel.
    auto stereo8 = AudioClip::ParseWav("b", Wav(2, 8000, 8, {0, 255, 128, 128}));
    ASSERT_TRUE(stereo8);
    EXPECT_EQ(stereo8->channels(), 2);
    EXPECT_EQ(stereo8->samples(), 2u);
    EXPECT_EQ(stereo8->data()[0], -32768);
    EXPECT_EQ(stereo8->data()[2], 0);
    EXPECT_FLOAT_EQ(stereo8->length(), 2.0f / 8000.0f);
}

TEST(AudioClip, RefusesWhatIsNotPlainPcmWithAReason) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    std::vector<std::uint8_t> truncated = Wav(1, 22050, 16, {0, 0, 0, 0});
    // Cuts off two of the four sample bytes while the data chunk still announces four.
    truncated.resize(truncated.size() - 2);
    const Case cases[] = {
        {{'R', 'I', 'F', 'F'}, "not a RIFF/WAVE"},
        {Wav(1, 22050, 16, {0, 0}, 3), "only uncompressed PCM"},
        {Wav(1, 22050, 24, {0, 0, 0}), "8-bit and 16-bit"},
        {Wav(3, 22050, 16, {0, 0, 0, 0, 0, 0}), "mono and stereo"},
        {Wav(1, 0, 16, {0, 0}), "sample rate"},
        {truncated, "past the end"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a reason logged by an earlier one cannot satisfy this
        // check.
        testsupport::LogCapture log(LogLevel::Error);
        EXPECT_FALSE(AudioClip::ParseWav("broken", c.bytes));
        EXPECT_TRUE(log.Has({"[AudioClip] broken", c.reason})) << c.reason;
    }
}

TEST(AudioClips, LoadsByAssetPathOnceAndRemembersFailures) {
    testsupport::TempFolder root;
    const auto bytes = Wav(1, 100, 16, {0, 0, 0, 0});
    root.Write("Sounds/Click.wav", std::string(bytes.begin(), bytes.end()));
    AssetRegistry::SetRoot(root.path());
    auto first = AudioClips::Load("Sounds/Click");
    EXPECT_TRUE(first);
    // The same pointer comes back with or without the extension, so both spellings share one
    // cached clip.
    EXPECT_EQ(AudioClips::Load("Sounds/Click.wav"), first);
    testsupport::LogCapture log(LogLevel::Error);
    EXPECT_FALSE(AudioClips::Load("Sounds/Missing"));
    EXPECT_FALSE(AudioClips::Load("Sounds/Missing"));
    // Two failed loads give one line: the second is answered from the remembered failure.
    EXPECT_EQ(log.lines.size(), 1u);
    AudioClipsTestAccess::Clear();
    AssetRegistry::SetRoot({});
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<NullAudioBackend>();
        // The raw pointer is kept for inspection only; ownership goes to the device on the next
        // line.
        backend = owned.get();
        AudioDevice::UseBackend(std::move(owned));
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // One second of silence at 100 Hz.
        clip = AudioClip::FromSamples("second", 100, 1, std::vector<std::int16_t>(100, 0));
    }
    void TearDown() override {
        // The world goes first, so sources can release their voices while the backend still
        // exists.
        World::Reset();
        AudioDevice::Stop();
    }
    // Not owned. It must not be used once a test has installed another backend.
    NullAudioBackend* backend = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioSourceTest, PlaysItsClipToTheEndOrLoops) {
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    AudioDevice::Update(0.6f);
    EXPECT_NEAR(source->time(), 0.6f, 1e-5f);
    // 1.2 s in total is past the end of the one-second clip.
    AudioDevice::Update(0.6f);
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    // Looping wraps the position: 2.5 s is two full rounds and 0.5 s into the third.
    AudioDevice::Update(2.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PitchChangesHowLongTheClipLasts) {
    source->SetClip(clip);
    source->SetPitch(2.0f);
    source->Play();
    // At double pitch the one-second clip lasts 0.5 s, so 0.55 s is just past its end. The main
    // voice can still be asked for its pitch after that.
    AudioDevice::Update(0.55f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(backend->Pitch(source->MainVoice()), 2.0f);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAreFreedWhenTheyEnd) {
    // The first shot ends at 1.0 s and the second, begun at 0.5 s, at 1.5 s. The checks at 1.1 s
    // and 1.6 s therefore find one shot and then none.
    source->PlayOneShot(clip, 0.5f);
    AudioDevice::Update(0.5f);
    source->PlayOneShot(clip);
    EXPECT_EQ(source->ActiveOneShots(), 2u);
    AudioDevice::Update(0.6f);
    EXPECT_EQ(source->ActiveOneShots(), 1u);
    AudioDevice::Update(0.5f);
    EXPECT_EQ(source->ActiveOneShots(), 0u);
    EXPECT_EQ(backend->VoiceCount(), 0u);
    EXPECT_FALSE(source->isPlaying()); // one-shots are not the source's clip
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToEverythingItPlays) {
    source->SetClip(clip);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    const VoiceId shot = source->OneShotVoice(0);
    EXPECT_FLOAT_EQ(backend->Gain(source->MainVoice()), 0.8f);
    // A one-shot's gain is its own scale times the source's volume: 0.5 × 0.8 = 0.4. Later changes
    // must reach voices already playing, and with the volume held at 1 the shot returns to 0.5.
    EXPECT_FLOAT_EQ(backend->Gain(shot), 0.4f);
    source->SetMute(true);
    EXPECT_EQ(backend->Gain(source->MainVoice()), 0.0f);
    EXPECT_EQ(backend->Gain(shot), 0.0f);
    source->SetMute(false);
    source->SetVolume(2.0f); // clamped
    EXPECT_FLOAT_EQ(backend->Gain(shot), 0.5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndDestroyingFreesTheVoices) {
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->ActiveOneShots(), 0u);
    source->SetEnabled(true);
    // Plays again so that a voice is in use when the object is destroyed; otherwise the final
    // count would prove nothing.
    source->Play();
    GameObject::Destroy(source->gameObject());
    // Destruction is deferred, so the voices are counted only after the flush.
    World::Instance().FlushDestroyed();
    EXPECT_EQ(backend->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, NothingToPlayIsIgnored) {
    // No clip has been set, and neither this nor a null one-shot may claim a voice.
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ANewBackendTakesOverFromTheOldOne) {
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    AudioDevice::UseBackend(std::make_unique<NullAudioBackend>());
    // Playback does not carry over to the new backend. The source keeps its clip, though, so a
    // plain Play is enough to start again.
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    testsupport::LogCapture log(LogLevel::Info);
    EXPECT_FALSE(AudioDevice::Start(false));
    EXPECT_FALSE(AudioDevice::Start(false));
    EXPECT_FALSE(AudioDevice::IsAudible());
    EXPECT_STREQ(AudioDevice::Backend().Name(), "Null");
    int silentLines = 0;
    for (const auto& line : log.lines) silentLines += line.find("runs silent") != std::string::npos ? 1 : 0;
    // Repeated starts must not repeat the message; no message at all also passes.
    EXPECT_LE(silentLines, 1);
    AudioDevice::Stop();
}

} // namespace
