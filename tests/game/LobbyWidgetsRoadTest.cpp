/*
 * Presses the lobby's widgets and checks what follows: sound switches that outlast a restart,
 * upgrades that carry over into the level's snake, rewarded coins that fly to the wallet, and a
 * loading screen that stays closed over a scene switch. Each test boots to the lobby first, which
 * sets the lobby pointer the lookup helpers search under. One-shot clips are noted by a shared
 * recorder while OneShotsWhile steps the frames, and Restart clears both for a second run.
 */
#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/SnakeHeadTestAccess.h"
#include "game/support/OneShotRecorder.h"

#include "game/Components/AudioComponent/Core/AudioClipConfig.h"
#include "game/Components/AudioComponent/Core/AudioComponent.h"
#include "game/Components/AudioComponent/Core/AudioPackConfig.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/Components/AudioComponent/Core/SoundTypeVariable.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/SimpleUpgrades/UpgradeItem.h"
#include "game/Components/SimpleUpgrades/UpgradeVariable.h"
#include "game/Components/SimpleUpgrades/UpgradesBasedCurrencyAdItem.h"
#include "game/Components/SimpleUpgrades/UpgradesGroup.h"
#include "game/Components/UI/Scripts/CurrencyItem.h"
#include "game/Modules/LevelModule/ILoadingScreen.h"
#include "game/Modules/LevelModule/LoadingScreen.h"
#include "game/Modules/UIModule/Scripts/UIItems/BindSoundVariable.h"
#include "game/Modules/UIModule/Scripts/UIItems/SettingsButton.h"
#include "game/Scripts/Configs/SnakeTemplateConfig.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeHead.h"
#include "game/Scripts/Core/Gameplay/Head/SnakeTrigger.h"
#include "game/Scripts/Core/Gameplay/Movement/SnakeHeadMovement.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/support/SettingsButtonTestAccess.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenImage.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace game;

namespace {

// The lobby as a player meets it: boot, the start-up offer closed, and the lobby's own widgets
// pressed with the mouse.
class LobbyWidgetsRoadTest : public screenstest::ScreensFixture {
protected:
    // Assigns the lobby and checks it in one go; the helpers below use the pointer without a null
    // check.
    void BootToLobby() { ASSERT_NE(lobby = BootToMainMenu<LobbyScreen>(), nullptr); }

    // A new run on the same data folder.
    void Restart() {
        // The old run is torn down before the new one is set up. The mouse and lobby pointers
        // belong to the old run and the noted sounds would mix with the new ones, so all three are
        // cleared before booting again.
        EngineFixture::TearDown();
        EngineFixture::SetUp();
        mouse = nullptr;
        lobby = nullptr;
        sounds = {};
        BootToLobby();
    }

    static AudioComponent* Audio() { return engine::ProjectContext::Container().TryResolve<AudioComponent>(); }

    // Looks the source up afresh on each call, so it stays usable after a restart; null when no
    // audio component is bound.
    static engine::AudioSource* MusicSource() {
        AudioComponent* audio = Audio();
        return audio ? audio->DedicatedSource(audio->audioPackConfig->GetAudioClipConfig(SoundClipType::Music)) : nullptr;
    }

    // Finds the settings switch for one sound type, passing over switches with no variable
    // assigned. Null if there is none.
    BindSoundVariable* Switch(SoundType type) const {
        for (BindSoundVariable* bind : lobby->gameObject()->GetComponentsInChildren<BindSoundVariable>(true)) {
            if (bind->soundTypeVariable && bind->soundTypeVariable->soundType == type) return bind;
        }
        return nullptr;
    }

    // A missing switch or text gives an empty string, so a failed lookup shows up as a mismatch
    // with "On" or "Off" instead of a crash.
    static std::string Status(const BindSoundVariable* bind) { return bind && bind->statusText.Get() ? bind->statusText->text() : std::string(); }

    // The clip names of the one-shots that start on the camera's source while stepping.
    std::vector<std::string> OneShotsWhile(int frames) {
        // The recorder keeps growing, so the old size marks where this call's clips begin: with 4
        // noted before and 6 after, the last 2 are returned.
        const std::size_t before = sounds.heard.size();
        for (int i = 0; i < frames; ++i) {
            Step();
            sounds.Note();
        }
        return {sounds.heard.begin() + static_cast<std::ptrdiff_t>(before), sounds.heard.end()};
    }

    // Rows are matched by the identity of the upgrade asset, so the path has to load the very
    // object the row shows.
    UpgradeItem* Row(const char* path) const {
        auto* upgrade = engine::AssetRegistry::Load<UpgradeVariable>(path);
        for (UpgradeItem* row : lobby->upgradesGroup->SpawnedUpgradeItems()) {
            if (row->Upgrade() == upgrade) return row;
        }
        return nullptr;
    }

    // A counter for the right currency is passed over if it has no attractor binding, since the
    // coins' flight is what the test follows.
    CurrencyItem* Counter(const Currency* currency) const {
        for (CurrencyItem* item : lobby->gameObject()->GetComponentsInChildren<CurrencyItem>(true)) {
            if (item->currency == currency && item->bindAttractor) return item;
        }
        return nullptr;
    }

    // Being aimed at the target is not enough: the system must also be playing and have particles
    // alive, so an idle one is not mistaken for coins in flight.
    static engine::ParticleSystem* FlyingTo(const engine::Transform* target) {
        for (engine::ParticleSystem* system : engine::ParticleSystem::ActiveSystems()) {
            if (system->isPlaying() && system->attractor() == target && system->particleCount() > 0) return system;
        }
        return nullptr;
    }

    LobbyScreen* lobby = nullptr;
    testsupport::OneShotRecorder sounds;
};

// Switches both sounds off, checks the effect at once, then restarts and checks it again without
// touching the switches.
TEST_F(LobbyWidgetsRoadTest, SoundAndMusicSwitchedOffInTheLobbySettingsStayOffAfterARestart) {
    BootToLobby();
    auto* settings = lobby->gameObject()->GetComponentInChildren<SettingsButton>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(MusicSource(), nullptr);
    EXPECT_FALSE(MusicSource()->mute());
    BindSoundVariable* sound = Switch(SoundType::SFX);
    BindSoundVariable* music = Switch(SoundType::Music);
    ASSERT_TRUE(sound && music);
    EXPECT_EQ(Status(sound), "On");

    ClickOn(settings);
    // Waits for the panel to reach its final height as well as to count as shown, so that the
    // clicks below don't aim at switches still on the move.
    ASSERT_TRUE(StepUntil([settings] { return settings->isShown() && game::SettingsButtonTestAccess::ElementsContainer(*settings)->localPosition().y == SettingsButton::SHOWN_Y; }, 60));
    ClickOn(sound->toggle.Get());
    ClickOn(music->toggle.Get());

    EXPECT_EQ(Status(sound), "Off");
    EXPECT_EQ(Status(music), "Off");
    EXPECT_TRUE(MusicSource()->mute()) << "the music stops at once";
    // Asks for a button sound through the usual event; two frames give it time to start, so an
    // empty list means it was held back.
    engine::AssetRegistry::Load<PlaySoundEvent>("Audio/PlaySoundEvent")->Play(SoundClipType::Botton);
    EXPECT_TRUE(OneShotsWhile(2).empty()) << "no sound effect plays";

    // The settings, sound and music pointers are stale from here on, which is why the switches are
    // looked up again.
    Restart();
    ASSERT_NE(MusicSource(), nullptr);
    EXPECT_TRUE(MusicSource()->mute());
    EXPECT_EQ(Status(Switch(SoundType::SFX)), "Off");
    EXPECT_EQ(Status(Switch(SoundType::Music)), "Off");
    EXPECT_FALSE(Switch(SoundType::Music)->toggle->isOn());
    engine::AssetRegistry::Load<PlaySoundEvent>("Audio/PlaySoundEvent")->Play(SoundClipType::Botton);
    EXPECT_TRUE(OneShotsWhile(2).empty());
}

TEST_F(LobbyWidgetsRoadTest, BoughtSpeedAndMagnetUpgradesMakeTheNextLevelsSnakeFasterWithAWiderMouth) {
    // Stored before the boot so that the wallet already holds the money when the lobby opens.
    engine::StoredSettings::SetInt("currency_coins", 1000);
    BootToLobby();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* speed = engine::AssetRegistry::Load<UpgradeVariable>("Components/SimpleUpgrades/SpeedUpgrade");
    auto* magnet = engine::AssetRegistry::Load<UpgradeVariable>("Components/SimpleUpgrades/MagnetUpgrade");
    ASSERT_TRUE(lobby->upgradesGroup.IsAlive());
    ASSERT_EQ(lobby->upgradesGroup->SpawnedUpgradeItems().size(), 3u);
    UpgradeItem* speedRow = Row("Components/SimpleUpgrades/SpeedUpgrade");
    UpgradeItem* magnetRow = Row("Components/SimpleUpgrades/MagnetUpgrade");
    ASSERT_TRUE(speedRow && magnetRow);
    EXPECT_EQ(speedRow->nameText->text(), "Speed");
    // Prices are read before the purchases, because the current price may differ once the level
    // has gone up.
    const int speedPrice = speed->GetCurrentPrice();
    const int magnetPrice = magnet->GetCurrentPrice();

    ClickOn(speedRow->upgradeButton.Get());
    ClickOn(magnetRow->upgradeButton.Get());
    EXPECT_EQ(speed->Level(), 2);
    EXPECT_EQ(magnet->Level(), 2);
    // Each upgrade is paid for exactly once: at prices of 100 and 150, for example, 750 coins
    // would be left.
    EXPECT_EQ(coins->Value().Coins, 1000 - speedPrice - magnetPrice);
    EXPECT_EQ(speedRow->currentLevelText->text(), "Level +2");
    // Both multipliers must exceed 1, or the level checks below would pass even if the upgrades
    // had no effect.
    ASSERT_GT(speed->GetCurrentValue(), 1.0f);
    ASSERT_GT(magnet->GetCurrentValue(), 1.0f);

    ClickOn(lobby->playButton.Get());
    TimerGameLoop* loop = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        loop = testsupport::FindInActiveScene<TimerGameLoop>();
        return CurrentStateName() == "LevelState" && loop && loop->IsLevelStarted();
    }, 1500));
    SnakeController* player = testsupport::FindInActiveScene<SnakesManager>()->GetLocalSnake();
    ASSERT_NE(player, nullptr);
    const auto* config = engine::AssetRegistry::Load<SnakeTemplateConfig>("Gameplay/Snake/PlayerSnake");
    // The upgrade multiplies the configured speed: a base of 5 with a value of 1.2 gives 6.
    EXPECT_FLOAT_EQ(player->HeadMovement()->BaseSpeed(), config->headMovement.baseSpeed * speed->GetCurrentValue());
    // The mouth is measured on the collider of the first head entry's eating trigger, so this
    // tests the physical size in the level and not just a setting.
    const float mouth = game::SnakeHeadTestAccess::HeadParams(*player->Head())[0].eatingTrigger->gameObject()->GetComponent<engine::SphereCollider>()->radius();
    EXPECT_NEAR(mouth, config->head.eatingTriggerRadius * magnet->GetCurrentValue(), 1e-4f);
}

TEST_F(LobbyWidgetsRoadTest, RewardedCoinsFlyToTheWalletWhichCountsUpToTheNewAmount) {
    BootToLobby();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* ad = lobby->gameObject()->GetComponentInChildren<UpgradesBasedCurrencyAdItem>();
    ASSERT_NE(ad, nullptr);
    CurrencyItem* counter = Counter(coins);
    ASSERT_NE(counter, nullptr);
    // Starting from zero matters: the loop below takes the first non-zero balance as the payment.
    ASSERT_EQ(counter->amountText->text(), "0");
    const int reward = ad->GetRewardAmount();
    ASSERT_GT(reward, 0);
    ASSERT_EQ(ad->extraCoinsButtonText->text(), "+" + std::to_string(reward));

    ClickOn(ad->extraCoinsButton.Get());
    // The sandbox ad plays to its end, then pays.
    std::vector<std::string> sounds;
    // The local list hides the fixture's recorder of the same name, which OneShotsWhile still
    // writes to. Stepping one frame at a time ends the loop on the frame the coins arrive, so the
    // flight can be checked near its start.
    for (int i = 0; i < 600 && coins->Value().Coins == 0; ++i) {
        const auto started = OneShotsWhile(1);
        sounds.insert(sounds.end(), started.begin(), started.end());
    }
    ASSERT_EQ(coins->Value().Coins, reward);
    const auto started = OneShotsWhile(2);
    sounds.insert(sounds.end(), started.begin(), started.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "HUD_Coin"), sounds.end());
    EXPECT_NE(FlyingTo(counter->icon->transform()), nullptr) << "the coins fly to the wallet's icon";
    // The balance already holds the reward here while the text still shows the old amount.
    EXPECT_EQ(counter->amountText->text(), "0") << "the count waits for the coins";

    std::vector<int> shown;
    ASSERT_TRUE(StepUntil([&] {
        const int value = std::stoi(counter->amountText->text());
        // Only changes are kept, so the texts 0, 0, 7, 7, 15 leave 0, 7, 15.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        return value == reward;
    }, 200));
    // A jump from 0 straight to the reward would leave two entries at most; more than three proves
    // there were amounts in between.
    EXPECT_GT(shown.size(), 3u) << "the amount counts up rather than jumping";
}

TEST_F(LobbyWidgetsRoadTest, PlayPressedWhileTheLoadingScreenStillOpensKeepsTheSwitchCovered) {
    BootToLobby();
    // The container hands out the interface, but the test needs the concrete screen's images; the
    // cast gives null if another kind is bound.
    auto* loading = dynamic_cast<LoadingScreen*>(engine::ProjectContext::Container().Resolve<ILoadingScreen>());
    ASSERT_NE(loading, nullptr);
    // The lobby's arrival opens the loading screen over two seconds; PLAY comes before it is open.
    ASSERT_TRUE(loading->IsFading() && loading->BackgroundImage->enabled()) << "the screen still opens";
    ClickOn(lobby->playButton.Get());
    int uncoveredFrames = 0;
    ASSERT_TRUE(StepUntil([&] {
        // Frames are judged only until the level state is reached, since the screen may open after
        // that. Before it, a frame counts as uncovered if either image is off.
        if (CurrentStateName() == "LevelState") return true;
        if (!loading->BackgroundImage->enabled() || !loading->FadeImage->enabled()) ++uncoveredFrames;
        return false;
    }, 1500));
    EXPECT_EQ(uncoveredFrames, 0) << "the level loaded in full view";
    // The level's arrival opens the screen again and then switches it off.
    EXPECT_TRUE(StepUntil([&] { return !loading->BackgroundImage->enabled() && !loading->FadeImage->enabled(); }, 400));
}

} // namespace
