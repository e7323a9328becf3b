/*
 * Drives the sound player with silent clips, a null audio backend and a hand-stepped clock, and
 * reads the results from the backend and the audio sources. A request is matched to a
 * configuration in the pack, passed through the type switch and the rate limit, and then played
 * either as a one-shot on the camera's shared source or on a source dedicated to that kind.
 * Dedicated sources exist after Construct(), while the shared one appears only on an active-scene
 * change, so most tests begin with Start(). The last test covers the stored on/off switch by
 * itself.
 */
#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/AudioComponent.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/StoredSettingsTestAccess.h"
#include "engine/support/TestFolders.h"
#include "engine/tween/TweenManager.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

using namespace game;
using engine::AudioClip;

namespace {

// Makes silence at 100 samples per second on one channel, so the sample count sets the length: 5
// seconds gives 500 samples. The length decides how long a one-shot stays active.
std::shared_ptr<AudioClip> Clip(const char* name, float seconds = 1.0f) {
    return AudioClip::FromSamples(name, 100, 1, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 100), 0));
}

// The default pitch range runs from 1 to 1, which leaves nothing to chance; a test that wants
// variation passes a wider range.
AudioClipProperties Entry(std::shared_ptr<AudioClip> clip, float volume = 0.5f, engine::Vector2 pitch = {1, 1}) {
    AudioClipProperties entry;
    entry.clip = std::move(clip);
    entry.volume = volume;
    entry.pitch = pitch;
    return entry;
}

// The player over a pack made in code, the null backend, a camera and the fake clock.
class AudioComponentTest : public ::testing::Test {
protected:
    // Global engine state is reset first, since the clock, random generator, tweens and frame
    // systems are shared by all tests in the process. The pack is filled before Start() because
    // Construct() prepares the sources from it.
    void SetUp() override {
        engine::Time::Reset();
        // A fixed seed makes the clip choices and pitches repeat from run to run.
        engine::Random::InitState(7);
        engine::TweenManager::Reset();
        auto owned = std::make_unique<engine::NullAudioBackend>();
        // The device takes ownership on the next line, so the raw pointer is taken while the
        // unique_ptr still holds the backend.
        backend = owned.get();
        engine::AudioDevice::UseBackend(std::move(owned));
        engine::FrameLoop::ClearSystems();
        // Without this system fades and delays would not advance, as the systems were just
        // cleared. The audio update below likewise moves playback on by the same frame's time.
        engine::FrameLoop::AddSystem(engine::FramePhase::Tweens, [] { engine::TweenManager::Update(); });
        engine::FrameLoop::AddSystem(engine::FramePhase::Render, [] { engine::AudioDevice::Update(engine::Time::unscaledDeltaTime()); });

        sfx.soundType = SoundType::SFX;
        music.soundType = SoundType::Music;
        pack.soundTypeVariables = {&sfx, &music};
        // The four kinds cover the main paths: eat has one clip and a pitch range, click has two
        // clips to choose from, song loops and fades in on its own source, and magnet has its own
        // source but belongs to the SFX switch.
        eat = Config(SoundClipType::Eat, SoundType::SFX, {Entry(clipA, 0.5f, {0.8f, 1.2f})});
        click = Config(SoundClipType::Botton, SoundType::SFX, {Entry(clipA, 0.6f), Entry(clipB, 0.6f)});
        song = Config(SoundClipType::Music, SoundType::Music, {Entry(Clip("song", 3.0f), 0.8f)});
        song->needSeparatedSource = true;
        song->looped = true;
        song->fadeInDuration = 1.0f;
        magnet = Config(SoundClipType::RV_Magnet, SoundType::SFX, {Entry(clipB, 0.7f)});
        magnet->needSeparatedSource = true;
        player.audioPackConfig = &pack;
        player.playSoundEvent = &playEvent;
        player.stopSoundEvent = &stopEvent;

        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
    }
    void TearDown() override {
        // Disposed first, while the world, the tweens and the audio device it works with are still
        // there.
        player.Dispose();
        // The finder is static and would otherwise outlive the test that set it, along with the
        // camera it captured.
        AudioComponent::SetMainCameraFinder(nullptr);
        engine::World::Reset();
        engine::TweenManager::Reset();
        engine::FrameLoop::ClearSystems();
        engine::AudioDevice::Stop();
        engine::Time::Reset();
    }
    // The pack holds plain pointers while configs owns the objects. They sit behind unique_ptr, so
    // pointers such as eat and song stay valid when the vector grows.
    AudioClipConfig* Config(SoundClipType type, SoundType soundType, std::vector<AudioClipProperties> clips) {
        configs.push_back(std::make_unique<AudioClipConfig>());
        AudioClipConfig* config = configs.back().get();
        config->soundClipType = type;
        config->soundType = soundType;
        config->audioClips = std::move(clips);
        pack.audioClipConfigs.push_back(config);
        return config;
    }
    // Constructs the player and raises the active-scene change that puts its source on the camera.
    void Start() {
        // Construct() has to come first, since the player reacts to the scene change only once it
        // is listening. The handler is content with null scenes.
        player.Construct();
        engine::SceneManager::activeSceneChanged().Invoke(nullptr, nullptr);
    }
    void Step(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(delta);
    }
    engine::AudioSource* Shared() const { return player.CameraAudioSource(); }
    // Counts zero when there is no shared source, so tests can also ask before Start().
    std::size_t OneShots() const { return Shared() ? Shared()->ActiveOneShots() : 0; }
    void Play(SoundClipType type) { player.PlaySound(SoundPlaybackData(type)); }

    // Owned by AudioDevice; valid until TearDown stops the device.
    engine::NullAudioBackend* backend = nullptr;
    std::shared_ptr<AudioClip> clipA = Clip("a", 5.0f);
    std::shared_ptr<AudioClip> clipB = Clip("b", 5.0f);
    // Declared before pack and player, so it is destroyed after them and their pointers do not
    // outlive the configurations.
    std::vector<std::unique_ptr<AudioClipConfig>> configs;
    SoundTypeVariable sfx;
    SoundTypeVariable music;
    AudioPackConfig pack;
    PlaySoundEvent playEvent;
    PlaySoundEvent stopEvent;
    AudioComponent player;
    AudioClipConfig* eat = nullptr;
    AudioClipConfig* click = nullptr;
    AudioClipConfig* song = nullptr;
    AudioClipConfig* magnet = nullptr;
    engine::GameObject* camera = nullptr;
};

} // namespace

namespace {

// One row of the rule table: the settings, the gap between two equal requests, and how many of the
// two should start.
struct RuleCase {
    const char* name;
    bool limit;
    bool sfxOn;
    bool forced;
    float gap;      // seconds between two requests of one kind
    int expected;   // one-shots played
};

// Lets GoogleTest print the row's name in failure messages instead of raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class AudioRules : public AudioComponentTest, public ::testing::WithParamInterface<RuleCase> {};

// Sends the same request twice with the given gap and counts new voices. Gaps and interval are
// binary fractions, so the exact-boundary row is not disturbed by rounding.
TEST_P(AudioRules, DecideWhetherARequestPlays) {
    const RuleCase c = GetParam();
    player.limitSoundsPerSecond = c.limit;
    player.soundsPerSecond = 8.0f; // 0.125 s, exact on the fake clock
    sfx.SetActive(c.sfxOn);
    Start();
    SoundPlaybackData request(SoundClipType::Eat);
    request.forcePlay = c.forced;
    // At time 0 the first request could be mistaken for one that follows too soon after an unset
    // last-play time.
    Step(1.0f); // the first request is not at time 0
    const int before = backend->StartCount();
    player.PlaySound(request);
    Step(c.gap);
    player.PlaySound(request);
    EXPECT_EQ(backend->StartCount() - before, c.expected) << c.name;
}

// With 8 sounds per second the interval is 0.125 s. Gaps of 0.0625 and exactly 0.125 drop the
// second request, so one plays, while 0.25 lets both through. Forcing bypasses the switch as well
// as the limit.
INSTANTIATE_TEST_SUITE_P(Table, AudioRules,
                         ::testing::Values(RuleCase{"switch_off", false, false, false, 0.5f, 0},
                                           RuleCase{"switch_off_forced", false, false, true, 0.5f, 2},
                                           RuleCase{"limit_drops_the_second", true, true, false, 0.0625f, 1},
                                           RuleCase{"limit_refuses_exactly_the_interval", true, true, false, 0.125f, 1},
                                           RuleCase{"limit_passes_after_the_interval", true, true, false, 0.25f, 2},
                                           RuleCase{"limit_off_plays_both", false, true, false, 0.0625f, 2},
                                           RuleCase{"forced_skips_the_limit", true, true, true, 0.0625f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioComponentTest, AForcedPlayStillRecordsItsTimeForTheLimit) {
    player.limitSoundsPerSecond = true;
    Start();
    Step(1.0f);
    SoundPlaybackData forced(SoundClipType::Eat);
    forced.forcePlay = true;
    player.PlaySound(forced);
    // The forced sound played at 1.0 s and the next request comes at 1.0625 s. That is inside the
    // interval, so it is refused only if the forced play was recorded.
    Step(0.0625f);
    const int before = backend->StartCount();
    Play(SoundClipType::Eat);
    EXPECT_EQ(backend->StartCount(), before);
}

// With two clips, never repeating the previous one means strict alternation. With a single clip
// the rule must give way, or the second Eat would find nothing to play.
TEST_F(AudioComponentTest, TwoClipsAlternateAndOneClipAlwaysPlays) {
    Start();
    std::vector<const AudioClip*> played;
    for (int i = 0; i < 6; ++i) {
        Play(SoundClipType::Botton);
        // The newest one-shot is last in the list, so this is the voice the Play call above just
        // started.
        played.push_back(backend->Clip(Shared()->OneShotVoice(Shared()->ActiveOneShots() - 1)));
    }
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]);
    for (int i = 0; i < 3; ++i) Play(SoundClipType::Eat);
    // Six Botton and three Eat sounds. No time passes and each clip lasts 5 seconds, so none has
    // ended.
    EXPECT_EQ(OneShots(), 9u);
}

TEST_F(AudioComponentTest, WithoutTheRepeatRuleAClipMayComeTwiceInARow) {
    Start();
    bool repeated = false;
    const AudioClip* last = nullptr;
    // Stops at the first repeat; 40 tries leave ample room for one when two clips are drawn
    // freely. The first pass cannot count as a repeat, because last is still null.
    for (int i = 0; i < 40 && !repeated; ++i) {
        SoundPlaybackData request(SoundClipType::Botton);
        request.notSameAsPrevious = false;
        player.PlaySound(request);
        const AudioClip* now = backend->Clip(Shared()->OneShotVoice(Shared()->ActiveOneShots() - 1));
        repeated = now == last;
        last = now;
    }
    EXPECT_TRUE(repeated);
}

// Repeats the draw 20 times to check the bounds, then shows that a pitch or volume in the request
// replaces the configured value.
TEST_F(AudioComponentTest, PitchIsDrawnInTheClipRangeUnlessTheRequestGivesOne) {
    Start();
    for (int i = 0; i < 20; ++i) {
        Play(SoundClipType::Eat);
        const float pitch = Shared()->pitch();
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
        EXPECT_FLOAT_EQ(Shared()->volume(), 0.5f);
    }
    SoundPlaybackData request(SoundClipType::Eat);
    request.pitch = 1.5f;
    request.volume = 0.25f;
    player.PlaySound(request);
    EXPECT_FLOAT_EQ(Shared()->pitch(), 1.5f);
    EXPECT_FLOAT_EQ(Shared()->volume(), 0.25f);
}

TEST_F(AudioComponentTest, ARequestCarryingItsOwnConfigurationPlaysFromIt) {
    Start();
    // Never added to the pack, and it outlives the PlaySound call since the request only points to
    // it. Clip b shows the choice, because the pack's Eat entry holds only clip a.
    AudioClipConfig own;
    own.audioClips = {Entry(clipB, 0.9f)};
    SoundPlaybackData request(SoundClipType::Eat);
    request.audioClipConfig = &own;
    player.PlaySound(request);
    EXPECT_EQ(backend->Clip(Shared()->OneShotVoice(0)), clipB.get());
    EXPECT_FLOAT_EQ(Shared()->volume(), 0.9f);
}

// Sources for kinds that need their own are made at construction, stopped but already set up, and
// live in the persistent scene so that loading another scene does not destroy them.
TEST_F(AudioComponentTest, DedicatedSourcesArePreparedStoppedAndKeptAcrossLoads) {
    Start();
    engine::AudioSource* source = player.DedicatedSource(song);
    ASSERT_TRUE(source);
    // Compared exactly, including the trailing space.
    EXPECT_EQ(source->gameObject()->name(), "AudioSource for Music ");
    EXPECT_EQ(source->gameObject()->scene(), engine::World::Instance().PersistentScene());
    EXPECT_TRUE(source->loop());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_FALSE(player.DedicatedSource(eat));
    player.Construct(); // a second construction makes no second source
    EXPECT_EQ(player.DedicatedSource(song), source);
}

// The fade is linear over 1 second up to 0.8, so halfway through the volume is 0.4. Playback
// starts at once with volume 0 and does not wait for the fade.
TEST_F(AudioComponentTest, DedicatedKindFadesInOnItsOwnSource) {
    Start();
    Play(SoundClipType::Music);
    engine::AudioSource* source = player.DedicatedSource(song);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->volume(), 0.0f);
    Step(0.5f);
    EXPECT_NEAR(source->volume(), 0.4f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_EQ(OneShots(), 0u); // the shared source is not used
}

TEST_F(AudioComponentTest, PlayingAgainDuringTheFadeInRisesToTheConfiguredVolume) {
    Start();
    Play(SoundClipType::Music);
    engine::AudioSource* source = player.DedicatedSource(song);
    Step(0.5f);
    // If the current level were taken as the target, the second fade would end at 0.4. It has to
    // start from 0 again and rise to the configured 0.8.
    Play(SoundClipType::Music); // reads 0.4 mid-fade
    EXPECT_EQ(source->volume(), 0.0f);
    Step(0.5f, 4);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // Two fades were started, so this also shows that neither lingers to fight over the volume.
    EXPECT_EQ(engine::TweenManager::ActiveCount(), 0u);
}

// The fade-out here takes half a second: from 0.8 it passes 0.4 after 0.25 s and stops the source
// at 0.5 s. The stop event, by contrast, halts playback without any fade.
TEST_F(AudioComponentTest, StopAndFadeOutStopTheDedicatedSource) {
    Start();
    Play(SoundClipType::Music);
    Step(1.0f, 2);
    player.FadeOutAndStop(SoundClipType::Music);
    engine::AudioSource* source = player.DedicatedSource(song);
    Step(0.25f);
    EXPECT_NEAR(source->volume(), 0.4f, 1e-4f);
    EXPECT_TRUE(source->isPlaying());
    Step(0.25f);
    EXPECT_FALSE(source->isPlaying());
    // The level is put back after the stop, so a later play does not inherit the silence the fade
    // ended in.
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    Play(SoundClipType::Music);
    stopEvent.Play(SoundClipType::Music);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioComponentTest, SetVolumeAndPitchBecomesTheLevelFadesRiseTo) {
    Start();
    // Set before the sound starts: the fade-in then climbs to 0.5 instead of the configured 0.8.
    player.SetVolumeAndPitch(SoundClipType::Music, 0.5f, 1.25f);
    Play(SoundClipType::Music);
    Step(1.0f, 2);
    engine::AudioSource* source = player.DedicatedSource(song);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
    player.SetVolumeAndPitch(SoundClipType::Eat, 0.1f, 0.1f); // no dedicated source: nothing
}

TEST_F(AudioComponentTest, MutesAreAppliedAtConstructionAndAgainWheneverASwitchChanges) {
    // Switched off before Start(), so the mute can only come from the check made during
    // construction.
    music.SetActive(false);
    Start();
    engine::AudioSource* musicSource = player.DedicatedSource(song);
    engine::AudioSource* sfxSource = player.DedicatedSource(magnet);
    EXPECT_TRUE(musicSource->mute());
    EXPECT_FALSE(sfxSource->mute());
    music.SetActive(true);
    EXPECT_FALSE(musicSource->mute());
    // Each switch must touch only the sources of its own type: magnet goes silent while song keeps
    // playing audibly.
    sfx.SetActive(false);
    EXPECT_TRUE(sfxSource->mute());
    EXPECT_FALSE(musicSource->mute());
    // SetMute changes the switch in place: nothing is announced, so nothing is re-applied...
    player.SetMute(SoundType::Music, true);
    EXPECT_FALSE(musicSource->mute());
    EXPECT_FALSE(pack.IsSoundTypeActive(SoundType::Music));
    // ...until the next check.
    player.CheckMute(SoundType::Music);
    EXPECT_TRUE(musicSource->mute());
}

TEST_F(AudioComponentTest, ADelayInSecondsWaitsThatManySeconds) {
    Start();
    SoundPlaybackData request(SoundClipType::Eat);
    request.delay = 0.5f;
    player.PlaySound(request);
    // After 0.25 s of the 0.5 s delay nothing has begun; the second quarter completes it.
    Step(0.25f);
    EXPECT_EQ(OneShots(), 0u);
    Step(0.25f);
    EXPECT_EQ(OneShots(), 1u);
}

// Once the camera's source has played a sound, the first sound of every other one-shot kind of the
// pack, with one clip or with a choice of clips, adds nothing: every kind has its records from the
// start and the source has room for sounds that overlap.
TEST_F(AudioComponentTest, TheFirstOneShotOfEachKindAllocatesNothingOnceTheSourceHasPlayed) {
    player.limitSoundsPerSecond = true;
    Start();
    // The warm-up play pays for the buffers of the source; what is measured afterwards is only
    // what a new kind adds.
    Play(SoundClipType::Eat);
    Step(1.0f);
    const SoundClipType firsts[] = {SoundClipType::Botton, SoundClipType::Botton, SoundClipType::Eat};
    const int before = backend->StartCount();
    std::size_t allocations = 0;
    for (SoundClipType type : firsts) {
        // Created anew for each request, so only the Play call is counted and not the loop or the
        // checks around it.
        testsupport::AllocationCounter counter;
        Play(type);
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The second Botton comes within the rate limit of the first.
    EXPECT_EQ(backend->StartCount() - before, 2);
    // Eat's clip lasts 5 seconds and just 1 has passed, so it is joined by one Botton and one more
    // Eat.
    EXPECT_EQ(OneShots(), 3u) << "the first Eat still plays beside them";
}

// Construct() is called without the scene change that Start() adds, so the player is listening but
// has no shared source. The request must end in a log line and not in a null access.
TEST_F(AudioComponentTest, WithoutACameraSourceAOneShotWarnsAndPlaysNothing) {
    player.Construct();
    testsupport::LogCapture log;
    Play(SoundClipType::Eat);
    EXPECT_TRUE(log.Has({"Camera audio source is not created"}));
    EXPECT_EQ(backend->StartCount(), 0);
    // A scene whose camera went away leaves no usable source either.
    engine::SceneManager::activeSceneChanged().Invoke(nullptr, nullptr);
    engine::GameObject::Destroy(camera);
    Step(0.1f);
    Play(SoundClipType::Eat);
    EXPECT_EQ(backend->StartCount(), 0);
}

TEST_F(AudioComponentTest, EachActiveSceneChangePutsASourceOnTheCurrentCamera) {
    engine::GameObject* other = engine::GameObject::Create("Other Camera");
    // The finder takes the place of the camera made in SetUp, which proves that the source follows
    // whatever it returns when the scene changes.
    game::AudioComponent::SetMainCameraFinder([other] { return other; });
    Start();
    EXPECT_EQ(Shared()->gameObject(), other);
}

TEST_F(AudioComponentTest, AKindWithoutConfigurationIsLoggedAndCountsAsOffUnlessTheDummyAnswers) {
    Start();
    testsupport::LogCapture log(engine::LogLevel::Error);
    Play(SoundClipType::Speed);
    EXPECT_TRUE(log.Has({"AudioClipConfig not found for Speed"}));
    EXPECT_EQ(OneShots(), 0u);
    AudioClipConfig dummy;
    dummy.audioClips = {Entry(clipA)};
    // The dummy stands in for any kind the pack does not list, so the same request that just
    // failed now plays.
    pack.dummyAudioClipConfig = &dummy;
    Play(SoundClipType::Speed);
    EXPECT_EQ(OneShots(), 1u);
}

TEST_F(AudioComponentTest, EventsPlayAndStopUntilDisposed) {
    Start();
    // The event accepts a configuration directly or a sound kind; both lead to a one-shot on the
    // shared source.
    playEvent.Play(eat);
    playEvent.Play(SoundClipType::Botton);
    EXPECT_EQ(OneShots(), 2u);
    player.Dispose();
    playEvent.Play(SoundClipType::Botton);
    // Still 2: the new request is ignored, and disposing does not cut off the sounds already
    // playing.
    EXPECT_EQ(OneShots(), 2u);
    // The player also stops listening to the switches, so the dedicated source keeps its earlier
    // mute state.
    music.SetActive(false);
    EXPECT_FALSE(player.DedicatedSource(song)->mute());
}

// Runs without the fixture, so it sets up the asset root, data folder and settings itself and has
// to undo them at the end.
TEST(SoundTypeVariable, StoresItsSwitchAsJsonAndDefaultsToOn) {
    testsupport::TempFolder assets;
    testsupport::TempFolder data;
    engine::AssetRegistry::RegisterType<SoundTypeVariable>("SoundTypeVariable");
    engine::AssetRegistry::SetRoot(assets.path());
    engine::DataFolder::Set(data.path());
    // Drops settings remembered from earlier tests, so that the key is truly absent and the
    // default is used.
    engine::StoredSettingsTestAccess::Forget();
    assets.Write("Music.json", R"({"$type": "SoundTypeVariable", "key": "Sound.Music", "saved": true, "soundType": "Music"})");
    auto* variable = engine::AssetRegistry::Load<SoundTypeVariable>("Music");
    ASSERT_TRUE(variable);
    EXPECT_EQ(variable->soundType, SoundType::Music);
    EXPECT_TRUE(variable->IsActive());
    EXPECT_EQ(nlohmann::json::parse(engine::StoredSettings::GetString("Sound.Music", "")), (nlohmann::json{{"isActive", true}}));
    variable->SetActive(false);
    EXPECT_EQ(nlohmann::json::parse(engine::StoredSettings::GetString("Sound.Music", "")), (nlohmann::json{{"isActive", false}}));
    // The next run reads the stored switch.
    engine::StoredSettings::Flush();
    engine::AssetRegistryTestAccess::Clear();
    engine::StoredSettingsTestAccess::Forget();
    EXPECT_FALSE(engine::AssetRegistry::Load<SoundTypeVariable>("Music")->IsActive());
    engine::AssetRegistryTestAccess::Clear();
    engine::StoredSettingsTestAccess::Forget();
    // The temporary folders go away with this scope, so the global paths must not keep pointing at
    // them.
    engine::DataFolder::Set({});
    engine::AssetRegistry::SetRoot({});
}

} // namespace
