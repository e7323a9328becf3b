#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/RateUsManagerTestAccess.h"
#include "game/support/StartUpOfferSupport.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/BattlePass/TiersCollection.h"
#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/GameLoop/TimerGameLoopConfig.h"
#include "game/Modules/Roulette/Scripts/BaseRoulette.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Modules/UIModule/Scripts/Roulette/RouletteManager.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Collectables/CurrenciesProcessor.h"
#include "game/Scripts/Core/Gameplay/Rewards/SnakeRewardCalculator.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/WexoToolKit/UIElements/Subscriptions/PrivacySubscriptionView.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsNameCreator.h"
#include "game/WexoToolKit/Runtime/Core/Events/EventsObserver.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/InputBlockView.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

#include "sdk/AdStandIn.h"
#include "sdk/StoreSandbox.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace game;

namespace {

// A new player's whole first session, from the boot scene on a fresh data folder, driven only by
// the mouse, the keyboard and the stick: the start-up offer, the lobby, five rounds lost, revived
// and won, the boss duels, the battle-pass tutorial and claims, the lent evolution of the second
// round, the result screens with the wheel, the shop, and back to the lobby each time. Every round pays what that round earned, every screen lets the player
// on, and nothing logs an error.
class PlaythroughRoadTest : public screenstest::ScreensFixture {
protected:
    // What the player's snake earned when its round ended.
    struct Earned {
        int coins = 0;
        int points = 0;
    };

    void SetUp() override {
        ScreensFixture::SetUp();
        errors = std::make_unique<testsupport::LogCapture>(engine::LogLevel::Error);
    }

    void TearDown() override {
        if (errors) {
            EXPECT_TRUE(errors->lines.empty()) << "first error: " << errors->lines.front();
        }
        errors.reset();
        ScreensFixture::TearDown();
    }

    static Currency* Coins() { return engine::AssetRegistry::Load<Currency>("Currency/Coins"); }
    static Currency* Points() { return engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints"); }

    void PressKey(const char* key) { EngineFixture::PressKey(keyboard, key); }

    void BootToLobby() {
        BootWithShortLevelDelays(1);
        if (HasFatalFailure()) return;
        engine::AssetRegistry::Load<LocationCollection>("Gameplay/Locations/LocationCollection")->GetCurrentLocation()->timer = 4;
        ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 400));
    }

    // The subscription offer on screen (the start-up one over the lobby, or one over a later
    // screen), closed with its close button.
    void CloseOfferWithItsButton() {
        ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() != nullptr; }, 100)) << "a first launch offers the subscription";
        game::SubscriptionView* offer = testsupport::OfferOnScreen();
        Step(30); // it grows in
        if (auto* universal = dynamic_cast<UniversalSubscriptionView*>(offer)) ClickOn(UniversalSubscriptionViewTestAccess::Close(*universal).Get());
        else if (auto* privacy = dynamic_cast<PrivacySubscriptionView*>(offer)) ClickOn(privacy->closeButton.Get());
        else FAIL() << "an offer without a known close button";
        ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() == nullptr; }, 100)) << "the offer lets the player on";
    }

    // PLAY in the lobby (or, at the round the lobby lends an evolution, that evolution's equip
    // button, which starts the level), up to the running round. An offer over the lobby is closed
    // with its close button first.
    SnakeController* Play() {
        EXPECT_TRUE(StepUntil([this] { return CurrentStateName() == "MainMenuState" && Shown(lobby = FindRoot<LobbyScreen>()); }, 400));
        Step(30);
        if (testsupport::OfferOnScreen()) CloseOfferWithItsButton();
        engine::RectTransform* lent = TutorialTarget::Find(EvolutionScrollItem::LENT_EQUIP_TARGET);
        if (lent && lent->gameObject()->activeInHierarchy()) {
            sawEvolutionTutorial = true;
            Step(30);
            ClickOn(lent);
        } else {
            ClickOn(lobby->playButton.Get());
        }
        ++rounds;
        EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
        TimerGameLoop* loop = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            loop = FindRoot<TimerGameLoop>();
            return loop && loop->IsLevelStarted();
        }));
        SnakesManager* arena = FindRoot<SnakesManager>();
        return arena ? arena->GetLocalSnake() : nullptr;
    }

    // What the round owes the player by its own numbers, read as the round ends.
    static Earned EarnedBy(const SnakeController& player) {
        Earned earned;
        const int size = static_cast<int>(engine::Mathf::RoundToEven(player.GetNutritionScore(false)));
        earned.coins = SnakeRewardCalculator::CalculateCoinsReward(size);
        if (const auto* pickups = player.gameObject()->GetComponent<CurrenciesProcessor>()) earned.coins += pickups->GetCollectedAmount(Coins());
        earned.points = size;
        return earned;
    }

    // After the level: the battle-pass screen, its popup (with the tutorial on the first showing),
    // the result screen; checks the payout and returns the result screen.
    ResultScreen* ThroughTheEndScreens(const Earned& earned, int coinsBefore, int pointsBefore) {
        CloseRateUsPrompt();
        EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "ResultState"; }, 600)) << "the battle-pass screen goes on by itself";
        ResultScreen* result = FindRoot<ResultScreen>();
        EXPECT_TRUE(StepUntil([&] { return Shown(result); }, 200));
        EXPECT_EQ(Points()->Value().Coins - pointsBefore, earned.points) << "the round's own battle-pass points";
        paidCoins = Coins()->Value().Coins - coinsBefore;
        EXPECT_EQ(paidCoins, earned.coins) << "the round's own coins";
        return result;
    }

    // Holds the stick to one side until the round runs out and the bonus-time offer takes input;
    // the offer, or null when it never came.
    BonusTimePopup* SteerUntilTheBonusOffer() {
        engine::InputDevice* stick = engine::InputSystem::AddDevice("Joystick");
        engine::InputSystem::QueueDeltaStateEvent(*stick->GetControl("stick"), engine::InputValue::FromVector2({1.0f, 0.0f}));
        BonusTimePopup* bonus = nullptr;
        const bool opened = StepUntil([&] {
            bonus = FindRoot<BonusTimePopup>();
            return bonus && bonus->isOpen() && bonus->canvasGroup()->interactable();
        }, 1500);
        EXPECT_TRUE(opened) << "the round runs out";
        return opened ? bonus : nullptr;
    }

    // Steers the player until the round runs out; what the round earned, read when the bonus-time
    // offer opens, after which the offer is closed with its close button.
    Earned SurviveTheRound(SnakeController& player) {
        BonusTimePopup* bonus = SteerUntilTheBonusOffer();
        const Earned earned = EarnedBy(player);
        if (bonus) ClickOn(bonus->closeButton.Get());
        return earned;
    }

    // From the closed bonus-time offer: the boss duel, timed from the boss scene's state to the
    // end screens, then the end screens.
    ResultScreen* ThroughTheBossDuel(const Earned& earned, int coinsBefore, int pointsBefore) {
        EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "BossLevelState"; }, 900));
        double start = engine::Time::unscaledTime();
        EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState" || CurrentStateName() == "ResultState"; }, 3000)) << "the duel ends";
        const double duel = engine::Time::unscaledTime() - start;
        std::printf("[duel] %.1f s\n", duel);
        EXPECT_GE(duel, MIN_DUEL_SECONDS) << "the duel is a show, not a cut";
        EXPECT_LE(duel, MAX_DUEL_SECONDS) << "the duel does not drag";
        ++duels;
        return ThroughTheEndScreens(earned, coinsBefore, pointsBefore);
    }

    // The battle-pass popup when a completed tier opened it: its tutorial, then the close button.
    void ThroughTheBattlePassPopup() {
        auto* popup = FindRoot<BattlePassPopup>();
        if (!popup || !StepUntil([&] { return popup->isOpen() && popup->canvasGroup()->interactable(); }, 60)) return;
        Step(40);
        auto* runner = FindRoot<BattlePassTutorialRunner>();
        TutorialManager* tutorials = nullptr;
        for (int i = 0; i < engine::SceneManager::sceneCount() && !tutorials; ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (auto* found = root->GetComponentInChildren<BattlePassTutorialRunner>(true)) {
                    tutorials = found->gameObject()->GetComponent<TutorialManager>();
                    break;
                }
            }
        }
        (void)runner;
        if (tutorials && tutorials->IsPlaying()) {
            sawTutorial = true;
            const int before = Coins()->Value().Coins;
            ClickOn(popup->rows().front()->items().front()->claimButton.Get());
            EXPECT_FALSE(tutorials->IsPlaying()) << "the claim the tutorial asks for ends it";
            EXPECT_EQ(Coins()->Value().Coins, before + 100);
        }
        ClickOn(popup->closeButton.Get());
        EXPECT_TRUE(StepUntil([&] { return !popup->isOpen(); }, 100)) << "the popup lets the player on";
    }

    // Notes the wallet that the round's own rewards are checked against, then plays the round.
    SnakeController* PlayNotingTheWallet(int& coinsBefore, int& pointsBefore) {
        coinsBefore = Coins()->Value().Coins;
        pointsBefore = Points()->Value().Coins;
        return Play();
    }

    // From a round's result screen back to the lobby, through the pass popup a tier may open.
    void BackToLobby(ResultScreen* result) {
        ASSERT_NE(result, nullptr);
        ThroughTheBattlePassPopup();
        ContinueToLobby(result);
    }

    // The result screen's continue button, pressed once it takes presses; a battle-pass popup that
    // a completed tier opens over it meanwhile is closed first.
    void ContinueToLobby(ResultScreen* result) {
        bool pressed = false;
        for (int frame = 0; frame < 1200 && CurrentStateName() != "MainMenuState"; ++frame) {
            auto* popup = FindRoot<BattlePassPopup>();
            if (testsupport::OfferOnScreen()) {
                CloseOfferWithItsButton();
            } else if (popup && popup->isOpen()) {
                if (popup->canvasGroup()->interactable()) {
                    ClickOn(popup->closeButton.Get());
                    Step(60);
                }
            } else if (!pressed && result->canvasGroup() && result->canvasGroup()->interactable()) {
                ClickOn(result->continueButton.Get());
                pressed = true;
            }
            Step();
        }
        if (CurrentStateName() != "MainMenuState") {
            std::string topmost = "nothing";
            const auto corners = result->continueButton->rectTransform()->GetWorldCorners();
            std::vector<engine::UiRaycastHit> hits;
            engine::EventSystem::current()->RaycastAll({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}, hits);
            if (!hits.empty()) topmost = hits.front().graphic->name();
            FAIL() << "the result screen leads to the lobby; stuck in " << CurrentStateName() << " under " << topmost << ", pressed " << pressed
                   << ", continue active " << result->continueButton->gameObject()->activeInHierarchy();
        }
        ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 600));
    }

    // The active buttons of every loaded scene that do not belong to `popup`: what lies under it.
    static std::vector<engine::Button*> ButtonsBelow(const engine::GameObject* popup) {
        std::vector<engine::Button*> below;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (root == popup || root->IsDestroying()) continue;
                for (engine::Button* button : root->GetComponentsInChildren<engine::Button>()) below.push_back(button);
            }
        }
        return below;
    }

    // Counts the clicks that the buttons under a pop-up take while it is up.
    class ClicksBelow {
    public:
        explicit ClicksBelow(const engine::GameObject* popup) {
            for (engine::Button* button : ButtonsBelow(popup)) {
                const engine::SubscriptionToken token = button->Clicked.Subscribe([count = _count] { ++*count; });
                _buttons.emplace_back(engine::Ref<engine::Button>(button), token);
            }
        }
        ~ClicksBelow() {
            for (const auto& [button, token] : _buttons) {
                if (engine::Button* alive = button.Get()) alive->Clicked.Unsubscribe(token);
            }
        }
        ClicksBelow(const ClicksBelow&) = delete;
        ClicksBelow& operator=(const ClicksBelow&) = delete;
        int count() const { return *_count; }

    private:
        std::shared_ptr<int> _count = std::make_shared<int>(0);
        std::vector<std::pair<engine::Ref<engine::Button>, engine::SubscriptionToken>> _buttons;
    };

    // Clicks the middle of every button under `popup` where the pop-up covers it with something
    // that is not one of its own controls (its dimming, its panel); how many were clicked.
    int ClickOnWhatLiesUnder(const engine::GameObject* popup) {
        int clicked = 0;
        for (engine::Button* button : ButtonsBelow(popup)) {
            const auto corners = button->rectTransform()->GetWorldCorners();
            std::vector<engine::UiRaycastHit> hits;
            engine::EventSystem::current()->RaycastAll({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}, hits);
            if (hits.empty()) continue;
            const engine::GameObject* top = hits.front().graphic->gameObject();
            if (!top->transform()->IsChildOf(popup->transform()) || top->GetComponentInParent<engine::Selectable>()) continue;
            ClickOn(button);
            ++clicked;
        }
        return clicked;
    }

    // The duel's length from the boss scene to the end screens: its start delay, the run-up, the
    // loser eaten part by part, and the wait before the screens.
    static constexpr double MIN_DUEL_SECONDS = 3.0;
    static constexpr double MAX_DUEL_SECONDS = 10.0;

    std::unique_ptr<testsupport::LogCapture> errors;
    engine::InputDevice* keyboard = nullptr;
    int rounds = 0;
    int duels = 0;
    bool sawEvolutionTutorial = false;
    LobbyScreen* lobby = nullptr;
    int paidCoins = 0;
    bool sawTutorial = false;
};

TEST_F(PlaythroughRoadTest, ANewPlayersFirstSessionPlaysThroughEveryScreenAndEachRoundPaysItsOwnRewards) {
    BootToLobby();
    CloseOfferWithItsButton();

    // Round 1: a death, the revive for an ad (the countdown waits under the ad), a second death.
    // The player is one point short of the pass's first tier, so the round completes it.
    Points()->AddToValue(9, std::nullopt);
    int coinsBefore = 0;
    int pointsBefore = 0;
    SnakeController* player = PlayNotingTheWallet(coinsBefore, pointsBefore);
    ASSERT_NE(player, nullptr);
    Step(30);
    player->ForceDie();
    ReviveScreen* revive = nullptr;
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ReviveState" && Shown(revive = FindRoot<ReviveScreen>()); }, 200));
    const std::string countdownAtPress = revive->timerText->text();
    ClickOn(revive->reviveButton.Get());
    ASSERT_TRUE(StepUntil([] { return sdk::AdStandIn::Showing() != nullptr; }, 60)) << "the rewarded ad shows";
    for (int i = 0; i < 3; ++i) PressKey("enter");
    EXPECT_EQ(CurrentStateName(), "ReviveState") << "Enter under the ad declines nothing";
    Step(90);
    if (sdk::AdStandIn::Showing()) {
        EXPECT_EQ(revive->timerText->text(), countdownAtPress) << "the countdown waits under the ad";
    }
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 400)) << "the ad revives the player";
    player = FindRoot<SnakesManager>()->GetLocalSnake();
    Step(60);
    player->ForceDie();
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 300));
    ResultScreen* result = ThroughTheEndScreens(EarnedBy(*player), coinsBefore, pointsBefore);
    ASSERT_NO_FATAL_FAILURE(BackToLobby(result));

    // Round 2: survived to the timer, a won level, the boss duel and the wheel.
    coinsBefore = Coins()->Value().Coins;
    pointsBefore = Points()->Value().Coins;
    engine::AssetRegistry::Load<LocationCollection>("Gameplay/Locations/LocationCollection")->GetCurrentLocation()->timer = 2;
    player = Play();
    ASSERT_NE(player, nullptr);
    result = ThroughTheBossDuel(SurviveTheRound(*player), coinsBefore, pointsBefore);
    ASSERT_NE(result, nullptr);
    ThroughTheBattlePassPopup();
    RouletteManager* wheel = result->rouletteManager.Get();
    ASSERT_NE(wheel, nullptr);
    Step(60);
    int shown = 1;
    for (std::size_t i = 0; i < wheel->roulette->slicesTr.size(); ++i) {
        if (wheel->roulette->slicesTr[i]->localScale().x > 1.0f) shown = wheel->roulette->slices[i].boost;
    }
    const int beforeWheel = Coins()->Value().Coins;
    engine::Button* claim = nullptr;
    for (engine::Button* button : result->gameObject()->GetComponentsInChildren<engine::Button>()) {
        if (button->gameObject()->name().find("Claim") != std::string::npos) claim = button;
    }
    ASSERT_NE(claim, nullptr) << "the wheel's claim button";
    ClickOn(claim);
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 1200)) << "the boosted payout hands over to the lobby";
    EXPECT_EQ(Coins()->Value().Coins - beforeWheel, paidCoins * (shown - 1)) << "the wheel pays the multiplier it showed";

    // The shop and back.
    ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 600));
    engine::Button* shopButton = nullptr;
    for (engine::Button* button : lobby->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject()->name() == "SkinShopButton") shopButton = button;
    }
    ASSERT_NE(shopButton, nullptr);
    ClickOn(shopButton);
    ShopScreen* shop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(shop = FindRoot<ShopScreen>()); }, 200));
    ClickOn(shop->backButton.Get());
    ASSERT_TRUE(StepUntil([this] { return CurrentStateName() == "MainMenuState" && Shown(lobby = FindRoot<LobbyScreen>()); }, 300));

    // Round 3, the second round of the location: the lobby lends an evolution, and equipping it
    // starts the level. A death, the revive declined.
    player = PlayNotingTheWallet(coinsBefore, pointsBefore);
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(sawEvolutionTutorial) << "the second round starts from the lent evolution";
    Step(30);
    player->ForceDie();
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ReviveState" && Shown(revive = FindRoot<ReviveScreen>()); }, 200));
    ClickOn(revive->continueButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState" || CurrentStateName() == "ResultState"; }, 300)) << "the declined revive ends the level";
    result = ThroughTheEndScreens(EarnedBy(*player), coinsBefore, pointsBefore);
    ASSERT_NO_FATAL_FAILURE(BackToLobby(result));

    // Round 4: a death, the revive, then the round survived and the duel.
    player = PlayNotingTheWallet(coinsBefore, pointsBefore);
    ASSERT_NE(player, nullptr);
    Step(20);
    player->ForceDie();
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ReviveState" && Shown(revive = FindRoot<ReviveScreen>()); }, 200));
    ClickOn(revive->reviveButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600)) << "the ad revives the player";
    player = FindRoot<SnakesManager>()->GetLocalSnake();
    result = ThroughTheBossDuel(SurviveTheRound(*player), coinsBefore, pointsBefore);
    ASSERT_NO_FATAL_FAILURE(BackToLobby(result));

    // Round 5: a clean win and its duel, back to the lobby.
    player = PlayNotingTheWallet(coinsBefore, pointsBefore);
    ASSERT_NE(player, nullptr);
    result = ThroughTheBossDuel(SurviveTheRound(*player), coinsBefore, pointsBefore);
    ASSERT_NO_FATAL_FAILURE(BackToLobby(result));

    EXPECT_EQ(rounds, 5);
    EXPECT_EQ(duels, 3);
    EXPECT_TRUE(sawTutorial) << "the battle-pass tutorial played on the way";
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 1);
}

// Keys under pop-ups reach nothing: Enter (and PLAY pressed again and again) under the start-up
// offer, the loading screen, the rate-us prompt and the interstitial ad leave the screens under
// them alone, and the result screen pays once however often it is pressed (Enter under the
// rewarded ad is in the playthrough above).
TEST_F(PlaythroughRoadTest, EnterAndRepeatedPlayPressesUnderEveryPopUpReachNothingBelow) {
    BootToLobby();
    ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() != nullptr; }, 100));
    // Enter goes to the offer's own buttons, never to the lobby's PLAY under it.
    auto* offer = dynamic_cast<UniversalSubscriptionView*>(testsupport::OfferOnScreen());
    ASSERT_NE(offer, nullptr);
    Step(30);
    ASSERT_NE(engine::EventSystem::current()->currentSelectedGameObject(), lobby->playButton->gameObject());
    for (int i = 0; i < 5; ++i) PressKey("enter");
    Step(60);
    EXPECT_EQ(CurrentStateName(), "MainMenuState") << "Enter under the offer does not press PLAY";
    if (testsupport::OfferOnScreen()) CloseOfferWithItsButton();
    ASSERT_TRUE(StepUntil([] { return sdk::AdStandIn::Showing() == nullptr && testsupport::OfferOnScreen() == nullptr; }, 600));
    ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 200));

    // PLAY pressed again while the loading screen covers the lobby: one level.
    int loads = 0;
    engine::SceneManager::sceneLoaded().Subscribe([&loads](engine::Scene* scene, engine::LoadSceneMode) { loads += scene->name() == "GameScene" ? 1 : 0; });
    engine::Button* play = lobby->playButton.Get();
    ClickOn(play);
    for (int i = 0; i < 4; ++i) {
        ClickOn(play);
        PressKey("enter");
    }
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
    Step(60);
    EXPECT_EQ(loads, 1) << "one press, one level";

    // The rate-us prompt after the first level: Enter under it presses nothing.
    SnakeController* player = FindRoot<SnakesManager>()->GetLocalSnake();
    ASSERT_NE(player, nullptr);
    player->ForceDie();
    // A death with a revive left; the revive screen's continue button declines it.
    ReviveScreen* revive = nullptr;
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ReviveState" && Shown(revive = FindRoot<ReviveScreen>()); }, 200));
    ClickOn(revive->continueButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState"; }, 300));
    game::RateUsManager* rateUs = game::WexoToolKit::Instance().RateUsManager();
    ASSERT_TRUE(StepUntil([&] { return rateUs && game::RateUsManagerTestAccess::LastView(*rateUs) != nullptr; }, 100));
    const int prompts = game::RateUsManagerTestAccess::PromptsShown(*rateUs);
    for (int i = 0; i < 3; ++i) PressKey("enter");
    EXPECT_EQ(game::RateUsManagerTestAccess::PromptsShown(*rateUs), prompts);
    EXPECT_TRUE(CloseRateUsPrompt());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "ResultState"; }, 600));

    // The result screen: Enter presses its continue button once; more Enter presses and the
    // wheel's claim button after it grant nothing more and load the lobby once.
    ResultScreen* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(result = FindRoot<ResultScreen>()); }, 200));
    Step(30);
    const int paid = Coins()->Value().Coins;
    engine::Button* claim = nullptr;
    for (engine::Button* button : result->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject()->name().find("Claim") != std::string::npos) claim = button;
    }
    int lobbies = 0;
    engine::SceneManager::sceneLoaded().Subscribe([&lobbies](engine::Scene* scene, engine::LoadSceneMode) { lobbies += scene->name() == "Lobby" ? 1 : 0; });
    for (int i = 0; i < 3; ++i) {
        PressKey("enter");
        if (claim && claim->gameObject()->activeInHierarchy()) ClickOn(claim);
    }
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 900)) << "Enter on the result screen goes on to the lobby";
    for (int i = 0; i < 3; ++i) PressKey("enter");
    ASSERT_TRUE(StepUntil([this] { return sdk::AdStandIn::Showing() == nullptr && Shown(lobby = FindRoot<LobbyScreen>()); }, 900));
    EXPECT_EQ(Coins()->Value().Coins, paid) << "going on pays nothing more";
    EXPECT_EQ(lobbies, 1) << "one lobby";

    // The next round runs out one battle-pass point short of the first tier, with the store
    // refusing the bonus-time product: the offer comes up with its buy button selected, and Enter
    // presses that button only, once however often it is pressed. One purchase is asked for, the
    // offer closes once, no level is started again, and nothing under the offer takes a press.
    auto* pass = FindRoot<BattlePassPopup>();
    ASSERT_NE(pass, nullptr);
    const int firstTier = pass->tiersCollection->RequiredPoints().front();
    ASSERT_LT(Points()->Value().Coins, firstTier - 1);
    Points()->AddToValue(firstTier - 1 - Points()->Value().Coins, std::nullopt);
    sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Cancel;
    int purchases = 0;
    const std::string purchaseStarted = EventsNameCreator::GetName(PurchaseActions::PurchaseStarted);
    const auto purchaseToken = EventsObserver::Instance().SubscribeToEvent(purchaseStarted, [&purchases](EventPayload*) { ++purchases; });
    int coinsBefore = 0;
    int pointsBefore = 0;
    player = PlayNotingTheWallet(coinsBefore, pointsBefore);
    ASSERT_NE(player, nullptr);
    BonusTimePopup* bonus = SteerUntilTheBonusOffer();
    ASSERT_NE(bonus, nullptr);
    const Earned earned = EarnedBy(*player);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), bonus->buyButton->gameObject()) << "the keyboard starts on the offer";
    int offerCloses = 0;
    engine::VoidEvent* offerClosed = bonus->onCloseEvent;
    const engine::SubscriptionToken offerToken = offerClosed->Subscribe([&offerCloses] { ++offerCloses; });
    {
        ClicksBelow below(bonus->gameObject());
        PressKey("enter");
        EXPECT_TRUE(InputBlockView::IsShown()) << "the store is asked, and input waits for its answer";
        EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), nullptr) << "the keyboard waits too";
        for (int i = 0; i < 3; ++i) PressKey("enter");
        ClickOnWhatLiesUnder(bonus->gameObject());
        EXPECT_EQ(below.count(), 0) << "nothing under the offer takes a press";
    }
    ASSERT_TRUE(StepUntil([&] { return !bonus->isOpen(); }, 200)) << "the refused purchase closes the offer";
    for (int i = 0; i < 2; ++i) PressKey("enter");
    EXPECT_EQ(purchases, 1) << "Enter buys once, however often it is pressed";
    EventsObserver::Instance().UnsubscribeFromEvent(purchaseStarted, purchaseToken);
    sdk::StoreSandbox::Options().purchase = sdk::SandboxPurchaseOutcome::Success;

    // The won round's duel, then the pass popup that the completed tier opens over the result
    // screen, with its tutorial: the keyboard selection sits on the reward the tutorial points at,
    // Enter claims it; the keyboard then waits on the close button (not on the paid track, which
    // would ask for a purchase), so more Enter presses close the popup once and buy nothing; the
    // result screen under it takes none of the presses or clicks.
    result = ThroughTheBossDuel(earned, coinsBefore, pointsBefore);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(offerCloses, 1) << "the offer closed once";
    offerClosed->Unsubscribe(offerToken);
    EXPECT_EQ(loads, 2) << "the offer started no level";
    ASSERT_TRUE(StepUntil([&] { return pass->isOpen() && pass->canvasGroup()->interactable(); }, 200)) << "the completed tier opens the pass";
    TutorialManager* tutorials = nullptr;
    for (int i = 0; i < engine::SceneManager::sceneCount() && !tutorials; ++i) {
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
            if (auto* runner = root->GetComponentInChildren<BattlePassTutorialRunner>(true)) tutorials = runner->gameObject()->GetComponent<TutorialManager>();
        }
    }
    ASSERT_NE(tutorials, nullptr);
    ASSERT_TRUE(StepUntil([&] { return tutorials->IsPlaying(); }, 120)) << "the first showing with a claimable reward plays the tutorial";
    engine::Button* pointed = pass->rows().front()->items().front()->claimButton.Get();
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), pointed->gameObject()) << "the keyboard is where the tutorial points";
    int passCloses = 0;
    const engine::SubscriptionToken passToken = pass->onCloseEvent->Subscribe([&passCloses] { ++passCloses; });
    const int beforeClaim = Coins()->Value().Coins;
    {
        ClicksBelow below(pass->gameObject());
        PressKey("enter");
        EXPECT_EQ(Coins()->Value().Coins, beforeClaim + 100) << "the pointed reward, claimed";
        EXPECT_FALSE(tutorials->IsPlaying()) << "the claim the tutorial asks for ends it";
        EXPECT_TRUE(pass->isOpen());
        ClickOnWhatLiesUnder(pass->gameObject());
        EXPECT_EQ(CurrentStateName(), "ResultState");
        Step(2);
        EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), pass->closeButton->gameObject()) << "after the claim the keyboard waits on the close button";
        const auto passPurchaseToken = EventsObserver::Instance().SubscribeToEvent(purchaseStarted, [&purchases](EventPayload*) { ++purchases; });
        for (int i = 0; i < 3; ++i) PressKey("enter");
        ASSERT_TRUE(StepUntil([&] { return !pass->isOpen(); }, 100));
        EventsObserver::Instance().UnsubscribeFromEvent(purchaseStarted, passPurchaseToken);
        EXPECT_EQ(purchases, 1) << "Enter through the pass asks for no purchase";
        EXPECT_FALSE(InputBlockView::IsShown());
        EXPECT_EQ(below.count(), 0) << "nothing under the pass takes a press";
    }
    Step(40);
    EXPECT_EQ(passCloses, 1) << "the popup closed once";
    pass->onCloseEvent->Unsubscribe(passToken);
    EXPECT_EQ(Coins()->Value().Coins, beforeClaim + 100);
    ASSERT_TRUE(StepUntil([&] { return Shown(result); }, 100));
    PressKey("enter");
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 900)) << "Enter on the result screen goes on to the lobby";
    EXPECT_EQ(lobbies, 2);
}

} // namespace
