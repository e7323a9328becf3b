#include "game/support/ClosableBannerTestAccess.h"
#include "game/support/DrawnGameFixture.h"
#include "game/support/LayoutCheck.h"
#include "game/support/UniversalSubscriptionViewTestAccess.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Scripts/Configs/Locations/LocationCollection.h"
#include "game/Scripts/Configs/Locations/LocationConfig.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/BattlePassProgressScreen.h"
#include "game/Scripts/UI/BonusTime/BonusTimePopup.h"
#include "game/Scripts/UI/InGame/InGameScreen.h"
#include "game/Scripts/UI/InGame/JoystickScreen.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/WexoToolKit/UIElements/Subscriptions/ClosableBanner.h"
#include "game/WexoToolKit/UIElements/Subscriptions/UniversalSubscriptionView.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Canvas.h"
#include "sdk/AdStandIn.h"

#include <string>
#include <vector>

using namespace game;
using testsupport::LayoutCheck;
using testsupport::LayoutRules;

namespace {

struct WindowSize {
    int width;
    int height;
};

std::string Name(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// What must hold on each screen: its blocks apart and inside the window.
const LayoutRules LOBBY_RULES{
    {{"SafeArea/Upgrades/UpgradeItem/Name", "SafeArea/Upgrades/UpgradeItem/UpgradeButton"},
     {"SafeArea/Upgrades/UpgradeItem/Level", "SafeArea/Upgrades/UpgradeItem/UpgradeButton"},
     {"SafeArea/Upgrades/UpgradeItem/Icon", "SafeArea/Upgrades/UpgradeItem/Name"}},
    {{"SafeArea", {"UpgradesGroup", "TextPopups"}},
     {"SafeArea/EvolutionSelector", {}},
     {"SafeArea/Buttons", {}},
     {"SafeArea/RoadMap/Strip", {}},
     {"SafeArea/Wallet", {}},
     {"SafeArea/Upgrades", {}}},
    {"SafeArea/Wallet", "SafeArea/Title", "SafeArea/RoadMap", "SafeArea/FewerAdsSwitch", "SafeArea/Buttons", "SafeArea/EvolutionSelector",
     "SafeArea/BattlePassButton", "SafeArea/Upgrades", "SafeArea/UpgradesAd", "SafeArea/SettingsButton"}};

const LayoutRules SHOP_RULES{{{"SafeArea/Selected/SkinName", "SafeArea/Selected/ButtonSlot"},
                              {"SafeArea/Selected/Bonus", "SafeArea/Selected/ButtonSlot"},
                              {"SafeArea/Selected/SkinName", "SafeArea/Selected/Bonus"}},
                             {{"SafeArea", {}}, {"SafeArea/Top", {}}},
                             {"SafeArea/Top", "SafeArea/SubCategories", "SafeArea/Grid", "SafeArea/Selected"}};

// The panel screens: the panel's parts apart, the panel inside the window.
const LayoutRules PANEL_RULES{{}, {{"SafeArea/Panel", {}}}, {"SafeArea/Panel"}};

// The subscription offers: their panel inside the window, its texts and buttons apart.
const LayoutRules OFFER_RULES{{}, {{"SafeArea/Holder", {}}}, {"SafeArea/Holder"}};

// The round's display: the top row, the boosters and the leaderboard apart and inside the window
// (the countdown covers the middle of the screen over them, and only for its last seconds), the
// parts of the top row, the boosters and the leaderboard's rows apart.
const LayoutRules IN_GAME_RULES{{},
                                {{"SafeArea", {"Countdown"}}, {"SafeArea/Top", {}}, {"SafeArea/Boosters", {}}, {"SafeArea/LeaderBoard", {}}},
                                {"SafeArea/Top", "SafeArea/Boosters", "SafeArea/LeaderBoard"}};

// The stick's area and its hint inside the window.
const LayoutRules STICK_RULES{{}, {}, {"SafeArea/Stick", "SafeArea/Hint"}};

// The game's screens and popups (the lobby, the shops, the offers, a round's screens and its end
// screens), reached from the boot scene and laid out in a window of each size: no block overlaps
// another or runs out of the window or under the banner, and every text fits its box.
class ScreensLayoutRenderTest : public testsupport::DrawnGameFixture, public testing::WithParamInterface<WindowSize> {
protected:
    int Width() const override { return GetParam().width; }
    int Height() const override { return GetParam().height; }

    void CheckAndShoot(const engine::Component* screen, const LayoutRules& rules, const std::string& name) {
        ASSERT_NE(screen, nullptr) << name;
        Step(2);
        LayoutCheck::Check(screen->gameObject(), rules, name + " at " + Name(GetParam()));
        ExpectTheBannerClearOf(*screen, name);
        Capture(name + "_" + Name(GetParam()));
    }

    // The banner overlay at the bottom, when it shows, stays clear of the screen's blocks.
    void ExpectTheBannerClearOf(const engine::Component& screen, const std::string& name) {
        ClosableBanner* banner = nullptr;
        for (engine::GameObject* root : engine::World::Instance().RootObjectsOf(engine::World::Instance().PersistentScene())) {
            if (auto* found = root->GetComponent<ClosableBanner>()) banner = found;
        }
        if (!banner || !ClosableBannerTestAccess::Content(*banner).Get() || !LayoutCheck::Shown(ClosableBannerTestAccess::Content(*banner).Get())) return;
        const auto bannerBox = LayoutCheck::WindowBox(*static_cast<engine::RectTransform*>(ClosableBannerTestAccess::Content(*banner)->transform()));
        const engine::Transform* safe = screen.transform()->Find("SafeArea");
        ASSERT_NE(safe, nullptr) << name;
        for (std::size_t i = 0; i < safe->childCount(); ++i) {
            const auto* child = dynamic_cast<const engine::RectTransform*>(safe->GetChild(i));
            if (!child || !LayoutCheck::Shown(child->gameObject()) || child->gameObject()->name() == "TextPopups") continue;
            const auto box = LayoutCheck::WindowBox(*child);
            EXPECT_FALSE(LayoutCheck::Overlap(box, bannerBox)) << name << ": " << child->gameObject()->name() << " " << box.Describe() << " under the banner "
                                                               << bannerBox.Describe();
        }
    }
};

TEST_P(ScreensLayoutRenderTest, EveryScreenOfARoundFitsTheWindowWithNothingOverlappingOrCut) {
    auto* round = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
    round->levelStartDelay = 0.5f;
    round->levelEndDelay = 0.5f;
    round->maxRevives = 0;
    BootToLobby();
    Step(60);
    CheckAndShoot(lobby, LOBBY_RULES, "lobby");

    ShopScreen* shop = OpenTheSkinShop();
    ASSERT_NE(shop, nullptr);
    Step(30);
    CheckAndShoot(shop, SHOP_RULES, "shop");
    ClickOn(shop->backButton.Get());
    ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 300));

    // A round lost at once, one point short of the pass's first tier: the battle-pass screen, the
    // pass popup that the completed tier opens, then the result screen.
    engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints")->AddToValue(9, std::nullopt);
    ClickOn(lobby->playButton.Get());
    TimerGameLoop* loop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (loop = FindRoot<TimerGameLoop>()) && loop->IsLevelStarted(); }, 900));
    ASSERT_TRUE(WaitForTheLoadingScreen());
    FindRoot<SnakesManager>()->GetLocalSnake()->ForceDie();
    BattlePassProgressScreen* progress = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(progress = FindRoot<BattlePassProgressScreen>()); }, 600));
    CheckAndShoot(progress, PANEL_RULES, "battlepass");
    CloseRateUsPrompt();
    auto* popup = FindRoot<BattlePassPopup>();
    ASSERT_TRUE(StepUntil([&] { return popup && popup->isOpen() && popup->canvasGroup()->interactable(); }, 600)) << "the completed tier opens the pass";
    Step(40);
    CheckAndShoot(popup, PANEL_RULES, "passpopup");
    ClickOn(popup->closeButton.Get());
    ResultScreen* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(result = FindRoot<ResultScreen>()); }, 900));
    Step(30);
    CheckAndShoot(result, PANEL_RULES, "result");
}

// The subscription offer that a launch without the subscription opens at the first lobby, then the
// paid-product shop opened with the lobby's button.
TEST_P(ScreensLayoutRenderTest, TheStartUpOfferAndThePaidShopFitTheWindow) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    SubscriptionView* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = testsupport::OfferOnScreen()) != nullptr; }, 900)) << "the start-up offer opens";
    Step(40); // its panel grows in
    CheckAndShoot(offer, OFFER_RULES, "offer");
    ASSERT_TRUE(CloseStartUpOffer());
    ASSERT_TRUE(StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()); }, 400));
    ASSERT_TRUE(WaitForTheLoadingScreen());

    ClickOn(lobby->iapShopButton.Get());
    IapShopPopup* shop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (shop = FindRoot<IapShopPopup>()) && shop->gameObject()->activeInHierarchy() && shop->canvasGroup()->alpha() == 1.0f; }, 300));
    Step(30);
    CheckAndShoot(shop, PANEL_RULES, "paidshop");
}

// A round from the lobby: the display and the stick while it runs, the revive screen after a
// death, and the bonus-time offer when the timer runs out after the revive.
TEST_P(ScreensLayoutRenderTest, TheRoundsScreensFitTheWindowClearOfTheBanner) {
    auto* round = engine::AssetRegistry::Load<TimerGameLoopConfig>("Gameplay/GameLoop/TimerGameLoop");
    round->levelStartDelay = 0.5f;
    round->levelEndDelay = 0.5f;
    round->maxRevives = 1;
    BootToLobby();
    round->locations->GetCurrentLocation()->timer = 5;
    ClickOn(lobby->playButton.Get());
    TimerGameLoop* loop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (loop = FindRoot<TimerGameLoop>()) && loop->IsLevelStarted(); }, 900));
    ASSERT_TRUE(WaitForTheLoadingScreen());
    Step(40); // the leaderboard fills its rows
    CheckAndShoot(FindRoot<InGameScreen>(), IN_GAME_RULES, "ingame");
    CheckAndShoot(FindRoot<JoystickScreen>(), STICK_RULES, "stick");

    FindRoot<SnakesManager>()->GetLocalSnake()->ForceDie();
    ReviveScreen* revive = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(revive = FindRoot<ReviveScreen>()); }, 300));
    CheckAndShoot(revive, PANEL_RULES, "revive");
    ClickOn(revive->reviveButton.Get());
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState" && !sdk::AdStandIn::Showing(); }, 600)) << "the ad revives the player";

    BonusTimePopup* bonus = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (bonus = FindRoot<BonusTimePopup>()) && bonus->isOpen() && bonus->canvasGroup()->interactable(); }, 900))
        << "the round runs out";
    CheckAndShoot(bonus, PANEL_RULES, "bonustime");
}

// Every spot of the start-up offer's Subscribe face takes the pointer, its edges and corners too.
class OfferButtonRenderTest : public testsupport::DrawnGameFixture {
protected:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
};

TEST_F(OfferButtonRenderTest, EverySpotOfTheStartUpOffersSubscribeFaceTakesTheClick) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    UniversalSubscriptionView* offer = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (offer = dynamic_cast<UniversalSubscriptionView*>(testsupport::OfferOnScreen())) != nullptr; }, 900));
    ASSERT_TRUE(WaitForTheLoadingScreen());
    ASSERT_NE(testsupport::OfferOnScreen(), nullptr);
    const engine::Button* subscribe = UniversalSubscriptionViewTestAccess::Subscribe(*offer).Get();
    ASSERT_NE(subscribe, nullptr);
    const auto face = LayoutCheck::WindowBox(*static_cast<const engine::RectTransform*>(subscribe->transform()));
    std::vector<engine::UiRaycastHit> hits;
    for (const float fx : {0.02f, 0.25f, 0.5f, 0.75f, 0.98f}) {
        for (const float fy : {0.04f, 0.5f, 0.96f}) {
            const engine::Vector2 spot{face.xMin + fx * face.width(), face.yMin + fy * face.height()};
            engine::Canvas::RaycastAll(spot, hits);
            ASSERT_FALSE(hits.empty()) << "nothing under " << spot.x << ", " << spot.y;
            const engine::Transform* top = hits.front().graphic->transform();
            EXPECT_TRUE(top == subscribe->transform() || top->IsChildOf(subscribe->transform()))
                << "at " << fx << " x " << fy << " of the face the pointer lands on " << top->gameObject()->name();
        }
    }
}

// A player who bought the banner off: no banner strip, and the lobby's blocks use the freed room at
// the bottom without running into one another.
class BannerFreeLobbyRenderTest : public testsupport::DrawnGameFixture {
protected:
    int Width() const override { return 1280; }
    int Height() const override { return 720; }
};

TEST_F(BannerFreeLobbyRenderTest, TheLobbyTakesTheBannersRoomWhenTheBannerIsBoughtOff) {
    sdk::StoreSandbox::GrantReceipt("com.wexogames.coilfray_disable_banner");
    BootToLobby();
    Step(60);
    const auto* safe = static_cast<const engine::RectTransform*>(lobby->transform()->Find("SafeArea"));
    ASSERT_NE(safe, nullptr);
    EXPECT_NEAR(LayoutCheck::WindowBox(*safe).yMin, 0.0f, 0.5f) << "no room is kept for a banner";
    const auto* buttons = static_cast<const engine::RectTransform*>(safe->Find("Buttons"));
    EXPECT_LT(LayoutCheck::WindowBox(*buttons).yMin, 100.0f) << "the PLAY row sits at the bottom of the window";
    LayoutCheck::Check(lobby->gameObject(), LOBBY_RULES, "the banner-free lobby");
    Capture("lobby_no_banner_1280x720");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreensLayoutRenderTest,
                         testing::Values(WindowSize{1280, 720}, WindowSize{1920, 1080}, WindowSize{800, 700}, WindowSize{720, 1280}),
                         [](const testing::TestParamInfo<WindowSize>& info) { return Name(info.param); });

} // namespace
