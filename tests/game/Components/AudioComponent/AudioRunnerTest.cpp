/*
 * Drives the audio runner with hand-raised events and hand-run ticks, then reads the sound
 * requests that reach a recording player. Kills, a death and eaten pieces go in; the pitch of an
 * eat request comes from a curve over the number of pieces eaten in quick succession. The clock is
 * global, so the fixture resets it around each test, and a frame sets its delta before it ticks
 * the updater. The later tests cover the click binding and the installer, alone and under a parent
 * container.
 */
#include "game/Components/AudioComponent/Core/AudioComponent.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Core/BindSoundOnClick.h"
#include "game/Components/AudioComponent/Core/IAudioPlayer.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioComponentInstaller.h"
#include "game/Components/AudioComponent/Implementations/Coilfray/AudioRunner.h"
#include "game/Components/CurvedLerp/CurvedValue.h"
#include "game/Components/GameLoop/Events/DeathData.h"
#include "game/Components/Updater/IUpdater.h"
#include "game/Components/Updater/UpdaterType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/signals/Signal.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace game;

namespace {

// Records every request.
class RecordingPlayer : public IAudioPlayer {
public:
    void PlaySound(const SoundPlaybackData& request) override { played.push_back(request); }
    void StopSound(const SoundPlaybackData& request) override { stopped.push_back(request); }
    std::vector<SoundPlaybackData> played;
    std::vector<SoundPlaybackData> stopped;
};

// An updater whose ticks the test runs by hand.
class ManualUpdater : public IUpdater {
public:
    UpdateCallbackList& OnUpdate() override { return ticks; }
    void SetState(bool) override {}
    UpdateCallbackList ticks;
};

// Wires the runner by hand, with no container. The runner is declared last and so destroyed first,
// while the player, the updater and the events it points to still exist.
class AudioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Pitch 1 at the first piece, rising by 0.1 per piece up to 5 pieces.
        curve.inRange = {0.0f, 5.0f};
        curve.outRange = {0.9f, 1.4f};
        curve.curve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The asset pointers are set before Construct because that is where the runner subscribes
        // to them.
        runner.killCountVariable = &kills;
        runner.localPlayerDeathEvent = &death;
        runner.eatenEvent = &eaten;
        runner.pitchChangeOnEatCurve = &curve;
        runner.Construct(&player, {&updater});
    }
    void TearDown() override {
        // This also runs after the test that disposes the runner itself, so a second Dispose has
        // to be harmless.
        runner.Dispose();
        engine::Time::Reset();
    }
    // A frame of `delta` seconds while the round runs.
    void RoundFrame(float delta) {
        // The delta is set first, so that the ticks invoked next see this frame's time.
        engine::Time::BeginFrame(delta);
        updater.ticks.Invoke();
    }
    float EatPitch(std::size_t index) const { return player.played.at(index).pitch; }

    RecordingPlayer player;
    ManualUpdater updater;
    engine::IntVariable kills;
    AssetDeathEvent death;
    engine::VoidEvent eaten;
    CurvedValue curve;
    AudioRunner runner;
};

// Gaps of 0.05 s keep the count going, so the pitches are 1.0, 1.1 and 1.2. The two frames without
// a bite add 0.2 s, which is enough to drop the count, and the fourth bite plays at 1.0 again.
TEST_F(AudioRunnerTest, QuickBitesClimbTheCurveAndAPauseStartsAgain) {
    for (int i = 0; i < 3; ++i) {
        RoundFrame(0.05f);
        eaten.Raise();
    }
    RoundFrame(0.1f);
    RoundFrame(0.1f);
    eaten.Raise();
    ASSERT_EQ(player.played.size(), 4u);
    EXPECT_EQ(player.played[0].soundClipType, SoundClipType::Eat);
    EXPECT_FLOAT_EQ(EatPitch(0), curve.GetValue(1));
    EXPECT_FLOAT_EQ(EatPitch(1), curve.GetValue(2));
    EXPECT_FLOAT_EQ(EatPitch(2), curve.GetValue(3));
    EXPECT_FLOAT_EQ(EatPitch(3), curve.GetValue(1));
    EXPECT_FALSE(player.played[0].forcePlay);
    EXPECT_EQ(player.played[0].volume, -1.0f);
}

// Bites 0.02 s apart leave no pause for a reset, so an uncapped count would reach 12. The cap is
// the upper end of inRange, 5, where the curve gives 1.4.
TEST_F(AudioRunnerTest, TheCountStopsAtTheTopOfTheCurvesInputRange) {
    for (int i = 0; i < 12; ++i) {
        RoundFrame(0.02f);
        eaten.Raise();
    }
    EXPECT_EQ(runner.EatenPiecesCount(), 5.0f);
    EXPECT_FLOAT_EQ(player.played.back().pitch, curve.GetValue(5));
}

// A full second passes on the clock but no tick is invoked, and the runner notices pauses in its
// tick. The count therefore goes on to 2 and the pitch is 1.1, not 1.0.
TEST_F(AudioRunnerTest, TheCountOnlyDropsWhileTheRoundUpdaterRuns) {
    eaten.Raise();
    engine::Time::BeginFrame(1.0f); // outside the round: no reset
    eaten.Raise();
    EXPECT_FLOAT_EQ(player.played.back().pitch, curve.GetValue(2));
}

// Two changed values and one death make three requests. Lose at index 2 also shows that the
// repeated value added nothing in between.
TEST_F(AudioRunnerTest, KillsAndTheDeathPlayTheirSounds) {
    kills.SetValue(1);
    kills.SetValue(2);
    kills.SetValue(2); // no change, no sound
    death.Raise(DeathData{});
    ASSERT_EQ(player.played.size(), 3u);
    EXPECT_EQ(player.played[0].soundClipType, SoundClipType::Eat_Enemy);
    EXPECT_EQ(player.played[2].soundClipType, SoundClipType::Lose);
}

TEST_F(AudioRunnerTest, DisposeRemovesEverySubscription) {
    runner.Dispose();
    kills.SetValue(3);
    death.Raise(DeathData{});
    eaten.Raise();
    EXPECT_TRUE(player.played.empty());
    EXPECT_FALSE(updater.ticks.HasTicks());
}

// A click has two routes: straight to the injected player, or through the event when playWithEvent
// is set. The player's count stays at 1 after the second click, so the routes exclude each other.
TEST(BindSoundOnClick, PlaysItsKindThroughThePlayerOrTheEvent) {
    RecordingPlayer player;
    engine::DiContainer container;
    container.Bind<IAudioPlayer>().FromInstance(&player);
    auto* binder = engine::GameObject::Create("Button")->AddComponent<BindSoundOnClick>();
    binder->soundClipType = SoundClipType::Upgrade;
    container.Inject(binder);
    binder->OnPointerClick();
    ASSERT_EQ(player.played.size(), 1u);
    EXPECT_EQ(player.played[0].soundClipType, SoundClipType::Upgrade);

    PlaySoundEvent event;
    std::vector<SoundClipType> raised;
    event.Subscribe([&raised](const SoundPlaybackData& request) { raised.push_back(request.soundClipType); });
    binder->playWithEvent = true;
    binder->playSoundEvent = &event;
    binder->OnPointerClick();
    EXPECT_EQ(raised, (std::vector<SoundClipType>{SoundClipType::Upgrade}));
    EXPECT_EQ(player.played.size(), 1u);
    engine::World::Reset();
}

// A sound player over an empty pack and a runner that hears one event, with the game's installer.
struct InstalledAudio {
    // The installer and the component keep addresses of sibling members, so this object has to
    // stay where it was built and must not be copied.
    InstalledAudio() {
        component.audioPackConfig = &pack;
        component.playSoundEvent = &event;
        runner.eatenEvent = &eaten;
        installer.audioComponent = &component;
        installer.audioRunner = &runner;
    }
    // The structured bindings in the tests name these members by position, so a member added,
    // removed or moved here has to be matched there.
    AudioPackConfig pack;
    PlaySoundEvent event;
    AudioComponent component;
    engine::VoidEvent eaten;
    AudioRunner runner;
    AudioComponentInstaller installer;
};

TEST(AudioComponentInstaller, BindsBothAssetsConstructsThemAndDisposesThemWithTheContainer) {
    InstalledAudio audio;
    auto& [pack, event, component, eaten, runner, installer] = audio;
    {
        testsupport::LogCapture log(engine::LogLevel::Info);
        engine::DiContainer container;
        // Two updaters share one interface, one bound plainly and one under the OnlyRound id. Both
        // are present so that a runner given the wrong one shows up in the tick checks.
        ManualUpdater always;
        ManualUpdater updater;
        container.Bind<IUpdater>().FromInstance(&always);
        container.Bind<IUpdater>().WithId(UpdaterType::OnlyRound).FromInstance(&updater);
        container.Install(installer);
        container.ResolveNonLazy();
        EXPECT_TRUE(log.Has({"[AudioComponent] Constructed"}));
        EXPECT_EQ(container.Resolve<IAudioPlayer>(), &component);
        EXPECT_EQ(container.Resolve<AudioComponent>(), &component);
        EXPECT_EQ(container.Resolve<AudioRunner>(), &runner);
        EXPECT_EQ(event.SubscriberCount(), 1u);
        EXPECT_EQ(eaten.SubscriberCount(), 1u);
        EXPECT_TRUE(updater.ticks.HasTicks());
        EXPECT_FALSE(always.ticks.HasTicks()); // the runner listens to the round updater only
        // Disposed by hand while the updaters still live: they are declared after the container,
        // so the end of the block destroys them before it.
        container.Dispose();
        EXPECT_EQ(event.SubscriberCount(), 0u);
        EXPECT_EQ(eaten.SubscriberCount(), 0u);
        EXPECT_FALSE(updater.ticks.HasTicks());
    }
    engine::World::Reset();
}

// The level scene's installer sits under the project context, which made the sound player for
// the whole run: the scene keeps that player and adds only the runner.
TEST(AudioComponentInstaller, UnderAContextWithASoundPlayerBindsOnlyTheRunner) {
    InstalledAudio audio;
    auto& [pack, event, component, eaten, runner, installer] = audio;
    BaseAudioComponentInstaller base;
    base.audioComponent = &component;
    {
        testsupport::LogCapture log(engine::LogLevel::Info);
        engine::DiContainer project;
        project.Install(base);
        project.ResolveNonLazy();
        std::unique_ptr<engine::DiContainer> scene = project.CreateChild();
        ManualUpdater updater;
        scene->Bind<IUpdater>().WithId(UpdaterType::OnlyRound).FromInstance(&updater);
        scene->Install(installer);
        scene->ResolveNonLazy();
        int constructed = 0;
        // Each comparison adds 0 or 1, so the sum is the number of matching lines; a second
        // construction would make it 2.
        for (const std::string& line : log.lines) constructed += line.find("[AudioComponent] Constructed") != std::string::npos;
        EXPECT_EQ(constructed, 1);
        EXPECT_EQ(event.SubscriberCount(), 1u);
        EXPECT_EQ(scene->Resolve<IAudioPlayer>(), &component);
        EXPECT_EQ(scene->Resolve<AudioRunner>(), &runner);
        EXPECT_FALSE(project.HasBinding<AudioRunner>());
        EXPECT_TRUE(updater.ticks.HasTicks());
        scene->Dispose();
        EXPECT_EQ(eaten.SubscriberCount(), 0u);
        EXPECT_EQ(event.SubscriberCount(), 1u) << "the run's player outlives the scene";
        project.Dispose();
    }
    engine::World::Reset();
}

} // namespace
