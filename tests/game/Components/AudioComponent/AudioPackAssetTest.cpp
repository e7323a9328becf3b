/*
 * Loads the audio installer from the game's real asset folder and checks the data it leads to, not
 * the playback code. It follows the installer to the player and its pack, walks over the sound
 * kinds to inspect their clips, and then looks at the curve that raises the eating pitch. A log
 * capture spans all of this, so a warning raised while loading also fails the test.
 */
#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/AudioComponent.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioComponentInstaller.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRegistration.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRunner.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/Events/DeathData.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/signals/SignalAssetTypes.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/support/AudioClipsTestAccess.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;

namespace {

// The audio pack the game ships: every sound kind is configured and its clips are small WAVs.
TEST(ShippedAudioPack, ConfiguresEveryKindWithSmallMonoClips) {
    // Types must be registered before the load, because assets name their type in their JSON and
    // the installer pulls in further assets of several types.
    engine::RegisterSignalAssetTypes();
    RegisterAudio();
    engine::AssetRegistry::RegisterType<CurvedValue>("CurvedValue");
    engine::AssetRegistry::RegisterType<AssetDeathEvent>("AssetDeathEvent");
    engine::AssetRegistry::SetRoot(COILFRAY_ASSETS_DIR);
    testsupport::LogCapture log(engine::LogLevel::Warning);
    auto* installer = engine::AssetRegistry::Load<AudioComponentInstaller>(AUDIO_INSTALLER_PATH);
    ASSERT_TRUE(installer);
    // An assertion and not an expectation, since the lines below dereference both.
    ASSERT_TRUE(installer->audioComponent && installer->audioRunner);
    AudioPackConfig* pack = installer->audioComponent->audioPackConfig;
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->dummyAudioClipConfig);
    EXPECT_TRUE(pack->IsSoundTypeActive(SoundType::SFX));
    EXPECT_TRUE(pack->IsSoundTypeActive(SoundType::Music));
    // Walks the enum by number, so it relies on the values from Botton to Music being contiguous;
    // a kind added outside that range would not be checked.
    for (int value = static_cast<int>(SoundClipType::Botton); value <= static_cast<int>(SoundClipType::Music); ++value) {
        const auto type = static_cast<SoundClipType>(value);
        const AudioClipConfig* config = pack->GetAudioClipConfig(type);
        // The pack answers with the dummy for an unlisted kind, so a non-null result is not enough
        // to prove the kind has its own entry.
        ASSERT_TRUE(config && config != pack->dummyAudioClipConfig) << EnumName(type);
        EXPECT_EQ(config->soundClipType, type);
        for (const AudioClipProperties& entry : config->audioClips) {
            ASSERT_TRUE(entry.clip) << EnumName(type);
            EXPECT_EQ(entry.clip->channels(), 1);
            EXPECT_EQ(entry.clip->frequency(), 22050);
            // Samples are 16 bits wide, hence times 2 for bytes. The limit of 80,000 bytes is
            // 40,000 samples, or about 1.8 seconds at 22050 Hz mono.
            EXPECT_LT(entry.clip->data().size() * 2, 80'000u) << EnumName(type);
            // The range must not be inverted, as x is its lower end and y its upper; equal ends
            // mean a fixed pitch.
            EXPECT_GE(entry.pitch.y, entry.pitch.x);
        }
    }
    const AudioClipConfig* music = pack->GetAudioClipConfig(SoundClipType::Music);
    EXPECT_TRUE(music->needSeparatedSource && music->looped);
    EXPECT_EQ(music->soundType, SoundType::Music);
    // The eating pitch climbs with every quick bite up to the cap, where it reaches the range's top.
    const CurvedValue* pitch = installer->audioRunner->pitchChangeOnEatCurve;
    ASSERT_TRUE(pitch);
    // The range must extend past 1, or the comparison of the values at 1 and 2 would say nothing
    // about climbing.
    EXPECT_GT(pitch->inRange.y, 1.0f);
    EXPECT_LT(pitch->GetValue(1.0f), pitch->GetValue(2.0f));
    // Checks that the last step before the cap still rises, so the curve does not flatten early.
    EXPECT_LT(pitch->GetValue(pitch->inRange.y - 1.0f), pitch->GetValue(pitch->inRange.y));
    EXPECT_FLOAT_EQ(pitch->GetValue(pitch->inRange.y), pitch->outRange.y);
    EXPECT_TRUE(log.lines.empty());
    // Clears the cached assets and clips and the root, so later tests in this process do not see
    // the shipped data.
    engine::AssetRegistryTestAccess::Clear();
    engine::AudioClipsTestAccess::Clear();
    engine::AssetRegistry::SetRoot({});
}

} // namespace
