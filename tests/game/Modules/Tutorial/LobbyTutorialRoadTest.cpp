#include "game/Scripts/UI/ScreensFixture.h"
#include "TutorialFixture.h"

#include "game/Components/BattlePass/TierRewardsConfig.h"
#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Modules/Tutorial/Pointer.h"
#include "game/Modules/Tutorial/Runners/BattlePassTutorialRunner.h"
#include "game/Modules/Tutorial/Runners/BuyEvolutionTutorialRunner.h"
#include "game/Modules/Tutorial/TutorialTarget.h"
#include "game/Modules/Tutorial/TutorialManager.h"
#include "game/Modules/Tutorial/TutorialPopup.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/support/TutorialPopupTestAccess.h"

#include "engine/storage/StoredSettings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

class LobbyTutorialRoadTest : public screenstest::ScreensFixture {
protected:
    template <typename T>
    static T* FindInScenes() {
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
            for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::SceneManager::GetSceneAt(i))) {
                if (root->IsDestroying()) continue;
                if (auto* found = root->GetComponentInChildren<T>(true)) return found;
            }
        }
        return nullptr;
    }

    // The tutorial manager that carries the runner R (the lobby's or the battle pass's).
    template <typename R>
    static TutorialManager* ManagerWith() {
        R* runner = FindInScenes<R>();
        return runner ? runner->gameObject()->template GetComponent<TutorialManager>() : nullptr;
    }

    void BootToLobby() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([this] {
            lobby = FindRoot<LobbyScreen>();
            return CurrentStateName() == "MainMenuState" && Shown(lobby);
        }, 600));
        CloseStartUpOffer();
        manager = ManagerWith<BuyEvolutionTutorialRunner>();
    }

    // Gives the player battle-pass points, opens the popup and waits until it takes input.
    BattlePassPopup* OpenBattlePass(int points) {
        engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints")->AddToValue(points, std::nullopt);
        engine::AssetRegistry::Load<BattlePassPopupEvent>("UI/Events/BattlePassPopupEvent")->Raise(BattlePassPopupData{});
        BattlePassPopup* popup = FindInScenes<BattlePassPopup>();
        if (!popup || !StepUntil([popup] { return popup->isOpen() && popup->canvasGroup()->interactable(); }, 300)) return nullptr;
        Step(40); // the list settles and the pointer reaches its target
        return popup;
    }

    static bool Inside(const engine::RectTransform& inner, const engine::RectTransform& outer) {
        const auto a = inner.GetWorldCorners();
        const auto b = outer.GetWorldCorners();
        return a[0].x >= b[0].x - 0.5f && a[0].y >= b[0].y - 0.5f && a[2].x <= b[2].x + 0.5f && a[2].y <= b[2].y + 0.5f;
    }

    // From now on, the tutorial reports that the toolkit's analytics sends ("step <id> <step>" or
    // "completed").
    void RecordTutorialReports() {
        AnalyticsManager* analytics = WexoToolKit::Instance().analyticsManager();
        ASSERT_NE(analytics, nullptr);
        AnalyticsTrackersHolder trackers = analytics->Trackers();
        trackers.TutorialStepTrackers.push_back(std::make_shared<tutorialtest::TutorialReports>(true, &reports));
        trackers.TutorialCompleteTrackers.push_back(std::make_shared<tutorialtest::TutorialReports>(false, &reports));
        analytics->SetTrackers(trackers);
    }

    void PressKey(const char* key) { EngineFixture::PressKey(keyboard, key); }

    static EvolutionProduct* Lent() { return engine::AssetRegistry::Load<EvolutionProduct>("Gameplay/Snake/Evolutions/TwoHeadsEvolutionConfig"); }

    LobbyScreen* lobby = nullptr;
    TutorialManager* manager = nullptr;
    engine::InputDevice* keyboard = nullptr;
    std::vector<std::string> reports;
};

TEST_F(LobbyTutorialRoadTest, ANewPlayersFirstLobbyPlaysNoTutorial) {
    BootToLobby();
    ASSERT_NE(manager, nullptr) << "the lobby carries the tutorial layer";
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(Lent()->IsPurchased());
    ASSERT_TRUE(lobby->tutorialHighlight.IsAlive()) << "the lobby's highlight is the layer's";
    EXPECT_FALSE(lobby->tutorialHighlight->activeSelf());
}

TEST_F(LobbyTutorialRoadTest, AtTheTutorialRoundTheLobbyLendsTheEvolutionAndEquippingItStartsTheLevel) {
    engine::StoredSettings::SetInt("round_counter", 2);
    BootToLobby();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsPlaying());
    EXPECT_EQ(manager->CurrentTutorial()->Id, "buy_evolution");
    EXPECT_TRUE(Lent()->IsPurchased());
    EXPECT_FALSE(Lent()->IsEquipped());
    auto* popup = FindInScenes<TutorialPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(StepUntil([popup] {
        return popup->canvasGroup()->alpha() == 1.0f && game::TutorialPopupTestAccess::Text(*popup)->text() == "A new evolution, free to try!\nTap to equip it";
    }, 200)) << game::TutorialPopupTestAccess::Text(*popup)->text();

    Lent()->SetEquipped(true);
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
    EXPECT_TRUE(Lent()->IsEquipped()) << "the level is played with the lent evolution";
}

// The second round asks for the highlight round the evolution carousel, but with no tutorial
// playing there is no pointer or text to explain it: the lobby is not dimmed, and the play button
// stays pressable.
TEST_F(LobbyTutorialRoadTest, TheSecondRoundDimsTheLobbyOnlyWithATutorialToExplainIt) {
    engine::StoredSettings::SetInt("round_counter_raw", 2);
    engine::StoredSettings::SetInt("round_counter", 3);
    BootToLobby();
    ASSERT_TRUE(lobby->tutorialHighlight.IsAlive());
    Step(2);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(lobby->tutorialHighlight->activeSelf()) << "a dimmed lobby with no pointer or text";
    ClickOn(lobby->playButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600)) << "the play button is not covered";
}

// The tutorial finds the lobby's carousel and locks it, and points at the lent evolution's equip
// button, whose press starts the level.
TEST_F(LobbyTutorialRoadTest, TheBuyEvolutionTutorialLocksTheCarouselAndPointsAtTheLentEvolutionsEquipButton) {
    engine::StoredSettings::SetInt("round_counter", 2);
    BootToLobby();
    ASSERT_TRUE(manager && manager->IsPlaying());
    ScrollItemSelector* carousel = lobby->scrollItemSelector.Get();
    ASSERT_NE(carousel, nullptr);
    engine::RectTransform* selectorTarget = TutorialTarget::Find(BuyEvolutionTutorialRunner::CAROUSEL_TARGET_ID);
    ASSERT_NE(selectorTarget, nullptr);
    EXPECT_EQ(selectorTarget->gameObject()->GetComponent<UIScroller>(), carousel) << "the target carries the carousel";
    EXPECT_FALSE(carousel->State()) << "locked while the tutorial plays";

    EvolutionScrollItem* lent = nullptr;
    for (const auto& ref : carousel->ScrollItems()) {
        auto* item = dynamic_cast<EvolutionScrollItem*>(ref.Get());
        if (item && item->EvolutionConfig() == Lent()) lent = item;
    }
    ASSERT_NE(lent, nullptr);
    EXPECT_TRUE(lent->equipButton->gameObject()->activeInHierarchy()) << "the loan shows as bought and not equipped";
    EXPECT_EQ(TutorialTarget::Find(EvolutionScrollItem::LENT_EQUIP_TARGET), lent->equipButton->transform());

    lent->equipButton->OnClick.Invoke();
    EXPECT_TRUE(carousel->State()) << "unlocked once equipped";
    EXPECT_FALSE(manager->IsPlaying());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600));
}

// The battle-pass popup's first showing plays its tutorial over the popup; claiming the first free
// reward through the pointed button ends it and takes the highlight away.
TEST_F(LobbyTutorialRoadTest, TheBattlePassTutorialEndsWhenThePlayerClaimsThePointedReward) {
    BootToLobby();
    auto* points = engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints");
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* firstFree = engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier01");
    points->AddToValue(10, std::nullopt);
    TutorialManager* passTutorials = ManagerWith<BattlePassTutorialRunner>();
    ASSERT_NE(passTutorials, nullptr) << "the persistent scene carries the battle-pass tutorial";
    EXPECT_NE(passTutorials, manager);

    engine::AssetRegistry::Load<BattlePassPopupEvent>("UI/Events/BattlePassPopupEvent")->Raise(BattlePassPopupData{});
    BattlePassPopup* popup = FindInScenes<BattlePassPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([popup] { return popup->isOpen() && popup->canvasGroup()->interactable(); }, 300));
    ASSERT_TRUE(passTutorials->IsPlaying());
    EXPECT_EQ(passTutorials->CurrentTutorial()->Id, "battle_pass");
    EXPECT_FALSE(manager->IsPlaying()) << "the lobby's layer does not play it a second time";
    ASSERT_TRUE(popup->tutorialFadeImage->gameObject()->activeSelf());

    SingleTierRewardItem* reward = popup->rows().front()->items().front();
    ASSERT_EQ(TutorialTarget::Find(BattlePassPopup::TUTORIAL_REWARD_TARGET), reward->claimButton->transform());
    const int coinsBefore = coins->Value().Coins;
    Step(30); // the pointer reaches the button
    ClickOn(reward->claimButton.Get());
    EXPECT_TRUE(firstFree->IsClaimed());
    EXPECT_EQ(coins->Value().Coins, coinsBefore + 100);
    EXPECT_FALSE(passTutorials->IsPlaying());
    EXPECT_FALSE(popup->tutorialFadeImage->gameObject()->activeSelf()) << "the highlight goes off";
}

// Far into the pass the list opens at the progress boundary; the tutorial first brings the row
// it points at into view, its pointer comes to rest on that reward's claim button, and a click
// where the pointer is claims it and finishes the tutorial for good.
TEST_F(LobbyTutorialRoadTest, FarIntoThePassTheTutorialBringsItsRowIntoViewAndPointsWhereTheButtonIs) {
    BootToLobby();
    TutorialManager* passTutorials = ManagerWith<BattlePassTutorialRunner>();
    ASSERT_NE(passTutorials, nullptr);
    BattlePassPopup* popup = OpenBattlePass(200);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(passTutorials->IsPlaying());
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 0) << "not finished at its start";

    engine::Button* claim = popup->rows().front()->items().front()->claimButton.Get();
    const engine::RectTransform* viewport = popup->scrollRect->viewport();
    if (!viewport) viewport = static_cast<engine::RectTransform*>(popup->scrollRect->transform());
    EXPECT_TRUE(Inside(*static_cast<engine::RectTransform*>(claim->transform()), *viewport)) << "the pointed row is in view";
    auto* pointer = FindInScenes<Pointer>();
    ASSERT_NE(pointer, nullptr);
    Step(20);
    const auto button = static_cast<engine::RectTransform*>(claim->transform())->GetWorldCorners();
    const engine::Vector3 tip = pointer->RectTransform()->position();
    EXPECT_GE(tip.x, button[0].x);
    EXPECT_LE(tip.x, button[2].x);
    EXPECT_GE(tip.y, button[0].y);
    EXPECT_LE(tip.y, button[2].y);

    ClickOn(claim);
    EXPECT_TRUE(engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier01")->IsClaimed());
    EXPECT_FALSE(passTutorials->IsPlaying());
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 1);
    ASSERT_TRUE(popup->scrollRect->enabled()) << "the list scrolls again";
    ClickOn(popup->closeButton.Get());
    ASSERT_TRUE(StepUntil([popup] { return !popup->isOpen(); }, 100));
    engine::AssetRegistry::Load<BattlePassPopupEvent>("UI/Events/BattlePassPopupEvent")->Raise(BattlePassPopupData{});
    Step(80);
    EXPECT_FALSE(passTutorials->IsPlaying()) << "a finished tutorial does not come back";
}

// The close button stays in reach while the tutorial plays; closing leaves it unfinished (analytics
// hears it abandoned, not completed), takes the pointer away, and the next showing plays it again.
TEST_F(LobbyTutorialRoadTest, ClosingThePopupMidTutorialEndsItUnfinishedAndItReturnsAtTheNextShowing) {
    BootToLobby();
    RecordTutorialReports();
    TutorialManager* passTutorials = ManagerWith<BattlePassTutorialRunner>();
    BattlePassPopup* popup = OpenBattlePass(10);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(passTutorials && passTutorials->IsPlaying());
    EXPECT_EQ(reports, std::vector<std::string>{"step battle_pass 0"});

    ClickOn(popup->closeButton.Get());
    ASSERT_TRUE(StepUntil([popup] { return !popup->isOpen(); }, 100)) << "the close button is not covered";
    EXPECT_FALSE(passTutorials->IsPlaying());
    EXPECT_FALSE(popup->tutorialFadeImage->gameObject()->activeSelf());
    EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 0);
    EXPECT_EQ(reports, (std::vector<std::string>{"step battle_pass 0", "step battle_pass abandoned"})) << "abandoned, not completed";

    ASSERT_NE(OpenBattlePass(0), nullptr);
    EXPECT_TRUE(passTutorials->IsPlaying()) << "it was never finished";
    EXPECT_EQ(reports.back(), "step battle_pass 0");
}

// A keyboard player can follow the tutorial: the selection sits on the reward its pointer points
// at (also when the list first has to bring that row into view), and Enter claims it, which
// finishes the tutorial and pays the reward once.
TEST_F(LobbyTutorialRoadTest, TheBattlePassTutorialPutsTheKeyboardOnThePointedRewardAndEnterClaimsIt) {
    struct Case {
        const char* name;
        int points;
    };
    const Case cases[] = {{"the first row in view", 10}, {"far into the pass", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a new run on a fresh data folder.
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry.path());
        mouse = nullptr;
        keyboard = nullptr;
        reports.clear();
        SetUp();
        BootToLobby();
        RecordTutorialReports();
        TutorialManager* passTutorials = ManagerWith<BattlePassTutorialRunner>();
        BattlePassPopup* popup = OpenBattlePass(c.points);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(passTutorials->IsPlaying());
        engine::Button* claim = popup->rows().front()->items().front()->claimButton.Get();
        EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), claim->gameObject()) << "the keyboard is where the pointer is";

        auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        const int before = coins->Value().Coins;
        for (int i = 0; i < 3; ++i) PressKey("enter");
        EXPECT_TRUE(engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier01")->IsClaimed());
        EXPECT_EQ(coins->Value().Coins, before + 100) << "claimed once";
        EXPECT_FALSE(passTutorials->IsPlaying());
        EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), 1);
        EXPECT_EQ(reports, (std::vector<std::string>{"step battle_pass 0", "step battle_pass 0", "completed"}));
        EXPECT_TRUE(popup->isOpen()) << "the presses after the claim close nothing";
    }
}

// A tutorial asks for a claim only when one is possible: without the first tier reached, or with
// its reward already claimed, the popup opens as usual and stays closable.
TEST_F(LobbyTutorialRoadTest, TheTutorialStartsOnlyWhenItsRewardCanBeClaimed) {
    struct Case {
        const char* name;
        int points;
        bool claimedBefore;
        int storedFlag;
    };
    const Case cases[] = {{"first tier not reached", 5, false, 0}, {"reward claimed before", 30, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is a new run on a fresh data folder.
        TearDown();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry.path());
        mouse = nullptr;
        SetUp();
        if (c.claimedBefore) engine::AssetRegistry::Load<TierRewardsConfig>("Components/BattlePass/Tiers/Free/Tier01")->SetClaimed(true);
        BootToLobby();
        TutorialManager* passTutorials = ManagerWith<BattlePassTutorialRunner>();
        BattlePassPopup* popup = OpenBattlePass(c.points);
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(passTutorials->IsPlaying());
        EXPECT_FALSE(popup->tutorialFadeImage->gameObject()->activeSelf());
        EXPECT_EQ(engine::StoredSettings::GetInt(BattlePassPopup::TUTORIAL_KEY, 0), c.storedFlag);
        ClickOn(popup->closeButton.Get());
        EXPECT_TRUE(StepUntil([popup] { return !popup->isOpen(); }, 100));
    }
}

} // namespace
