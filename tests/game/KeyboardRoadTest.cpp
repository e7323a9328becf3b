#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/RateUsManagerTestAccess.h"
#include "game/support/ShopManageButtonTestAccess.h"
#include "game/support/StartUpOfferSupport.h"

#include "game/Components/GameLoop/TimerGameLoop.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Scripts/Core/Gameplay/Snake/SnakeController.h"
#include "game/Scripts/Core/Gameplay/SnakesManager/SnakesManager.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/BattlePass/BattlePassPopup.h"
#include "game/Scripts/UI/BattlePass/SingleTierRewardItem.h"
#include "game/Scripts/UI/BattlePass/TiersGroupItem.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Result/ResultScreen.h"
#include "game/Scripts/UI/Revive/ReviveScreen.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopController.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/WexoToolKit/Runtime/Core/RateUsManager.h"
#include "game/WexoToolKit/UIElements/RateUs/RateUsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

using namespace game;

namespace {

// A player with the keyboard alone: arrows, Enter and Escape, from the boot scene on: the offer, the
// lobby, a round, the revive screen, the rate-us prompt, the battle pass with its tutorial, the
// result screen, the skin shop with a purchase, the paid shop, and PLAY again. Every screen on
// the way selects its main control, the arrows move that selection, Enter presses it and Escape
// closes or goes back.
class KeyboardRoadTest : public screenstest::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        errors = std::make_unique<testsupport::LogCapture>(engine::LogLevel::Error);
        keyboard = engine::InputSystem::AddDevice("Keyboard");
    }

    void TearDown() override {
        if (errors) {
            EXPECT_TRUE(errors->lines.empty()) << "first error: " << errors->lines.front();
        }
        errors.reset();
        ScreensFixture::TearDown();
    }

    void PressKey(const char* key) { EngineFixture::PressKey(keyboard, key); }

    static engine::GameObject* Selected() {
        engine::EventSystem* events = engine::EventSystem::current();
        return events ? events->currentSelectedGameObject() : nullptr;
    }

    static std::string SelectedName() {
        engine::GameObject* selected = Selected();
        return selected ? selected->name() : "nothing";
    }

    // The arrows that lead the selection to `target`, found by asking each control for its
    // neighbours (what an arrow press asks), then pressed one by one; false when none leads there.
    bool ArrowTo(const engine::Component* target) {
        auto* from = Selected() ? Selected()->GetComponent<engine::Selectable>() : nullptr;
        auto* goal = target->gameObject()->GetComponent<engine::Selectable>();
        if (!from || !goal) return false;
        std::map<engine::Selectable*, std::pair<engine::Selectable*, const char*>> cameFrom{{from, {nullptr, nullptr}}};
        std::deque<engine::Selectable*> open{from};
        while (!open.empty() && !cameFrom.count(goal)) {
            engine::Selectable* at = open.front();
            open.pop_front();
            const std::pair<engine::Selectable*, const char*> moves[] = {{at->FindSelectableOnUp(), "upArrow"},
                                                                          {at->FindSelectableOnDown(), "downArrow"},
                                                                          {at->FindSelectableOnLeft(), "leftArrow"},
                                                                          {at->FindSelectableOnRight(), "rightArrow"}};
            for (const auto& [next, key] : moves) {
                if (next && next->IsInteractable() && !cameFrom.count(next)) {
                    cameFrom[next] = {at, key};
                    open.push_back(next);
                }
            }
        }
        if (!cameFrom.count(goal)) return false;
        std::vector<const char*> keys;
        for (engine::Selectable* at = goal; cameFrom[at].first; at = cameFrom[at].first) keys.insert(keys.begin(), cameFrom[at].second);
        for (const char* key : keys) PressKey(key);
        return Selected() == target->gameObject();
    }

    bool LobbyShownWithPlaySelected() {
        return StepUntil([this] { return Shown(lobby = FindRoot<LobbyScreen>()) && Selected() == lobby->playButton->gameObject(); }, 900);
    }

    std::unique_ptr<testsupport::LogCapture> errors;
    engine::InputDevice* keyboard = nullptr;
    LobbyScreen* lobby = nullptr;
};

TEST_F(KeyboardRoadTest, ThePlayerReachesPlayTheShopAPurchaseAndBackWithArrowsEnterAndEscape) {
    BootWithShortLevelDelays(1);
    if (HasFatalFailure()) return;

    // The start-up offer takes the keyboard over the lobby; Escape closes it.
    ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() != nullptr; }, 300));
    auto* offer = dynamic_cast<engine::Component*>(testsupport::OfferOnScreen());
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Selected() && Selected()->transform()->IsChildOf(offer->transform()); }, 60)) << SelectedName();
    Step(30);
    PressKey("escape");
    ASSERT_TRUE(StepUntil([] { return testsupport::OfferOnScreen() == nullptr; }, 100)) << "Escape closes the offer";

    // PLAY is selected in the lobby; Enter plays. The player is a point short of the pass's first
    // tier, so the round opens the pass with its tutorial.
    ASSERT_TRUE(LobbyShownWithPlaySelected()) << SelectedName();
    engine::AssetRegistry::Load<Currency>("Currency/BattlePassPoints")->AddToValue(9, std::nullopt);
    PressKey("enter");
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600)) << "Enter presses PLAY";
    TimerGameLoop* loop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (loop = FindRoot<TimerGameLoop>()) && loop->IsLevelStarted(); }, 600));
    Step(30);
    FindRoot<SnakesManager>()->GetLocalSnake()->ForceDie();

    // The revive screen selects Revive; Escape says no thanks.
    ReviveScreen* revive = nullptr;
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ReviveState" && Shown(revive = FindRoot<ReviveScreen>()); }, 200));
    ASSERT_TRUE(StepUntil([&] { return Selected() == revive->reviveButton->gameObject(); }, 30)) << SelectedName();
    PressKey("escape");

    // The battle-pass screen, the rate-us prompt (Escape), the result screen (Enter).
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "BattlePassState" || CurrentStateName() == "ResultState"; }, 400));
    RateUsManager* rateUs = WexoToolKit::Instance().RateUsManager();
    ASSERT_TRUE(StepUntil([&] { return rateUs && game::RateUsManagerTestAccess::LastView(*rateUs) != nullptr; }, 200)) << "the rate-us prompt";
    const engine::Ref<RateUsView> prompt(game::RateUsManagerTestAccess::LastView(*rateUs));
    ASSERT_TRUE(StepUntil([&] { return Selected() && Selected()->transform()->IsChildOf(prompt->transform()); }, 60)) << SelectedName();
    Step(40);
    PressKey("escape");
    ASSERT_TRUE(StepUntil([&] { return !prompt.IsAlive(); }, 200)) << "Escape closes the prompt";
    ResultScreen* result = nullptr;
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "ResultState" && Shown(result = FindRoot<ResultScreen>()); }, 600));

    // The pass holds the keyboard while its tutorial points at the first reward: the arrows reach
    // it, Enter claims it, Escape closes the pass.
    auto* pass = FindRoot<BattlePassPopup>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(StepUntil([&] { return pass->isOpen() && pass->canvasGroup()->interactable(); }, 200)) << "the pass opens";
    Step(40);
    engine::Button* claim = pass->rows().front()->items().front()->claimButton.Get();
    ASSERT_TRUE(Selected() && Selected()->transform()->IsChildOf(pass->transform())) << "the pass holds the keyboard, at " << SelectedName();
    ASSERT_TRUE(ArrowTo(claim)) << "the arrows reach the reward the tutorial points at, from " << SelectedName();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    const int coinsBeforeClaim = coins->Value().Coins;
    PressKey("enter");
    EXPECT_GT(coins->Value().Coins, coinsBeforeClaim) << "Enter claims the reward";
    Step(10);
    PressKey("escape");
    ASSERT_TRUE(StepUntil([&] { return !pass->isOpen(); }, 200)) << "Escape closes the pass";
    ASSERT_TRUE(StepUntil([&] { return Selected() == result->continueButton->gameObject(); }, 60)) << SelectedName();
    PressKey("enter");

    // Back in the lobby PLAY is selected again; the arrows lead to the skin shop.
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 900));
    ASSERT_TRUE(LobbyShownWithPlaySelected()) << "after a level: " << SelectedName();
    ASSERT_TRUE(ArrowTo(FindButton(lobby->gameObject(), "SkinShopButton"))) << SelectedName();
    PressKey("enter");
    ShopScreen* shop = nullptr;
    ASSERT_TRUE(StepUntil([&] { return Shown(shop = FindRoot<ShopScreen>()); }, 200)) << "Enter opens the shop";
    ASSERT_TRUE(StepUntil([&] { return Selected() == shop->backButton->gameObject(); }, 30)) << SelectedName();

    // A skin: the arrows reach its cell, Enter picks it, the arrows reach Buy, Enter buys it.
    coins->AddToValue(1000, std::nullopt);
    const int coinsBefore = coins->Value().Coins;
    ShopItem* tiger = shop->itemsView->Pages().at(0)->Cells().at(1).Get();
    ASSERT_EQ(tiger->GetItemData()->Title(), "Tiger");
    ASSERT_FALSE(tiger->GetItemData()->GetPurchased());
    ASSERT_TRUE(ArrowTo(tiger)) << "the arrows reach a skin's cell, at " << SelectedName();
    PressKey("enter");
    ASSERT_EQ(shop->Controller()->CurrentItem(), tiger) << "Enter picks the cell";
    ASSERT_EQ(shop->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);
    ASSERT_TRUE(ArrowTo(ShopManageButtonTestAccess::Button(*shop->manageButtonsView->CurrentButton()).Get())) << "the arrows reach Buy, at " << SelectedName();
    PressKey("enter");
    EXPECT_TRUE(tiger->GetItemData()->GetPurchased()) << "Enter buys";
    EXPECT_LT(coins->Value().Coins, coinsBefore);
    Step(5);
    ASSERT_NE(Selected(), nullptr) << "the shop keeps a control selected when the bought item's button is rebuilt";

    // Escape leaves the shop; PLAY is selected again.
    PressKey("escape");
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 300)) << "Escape goes back";
    ASSERT_TRUE(LobbyShownWithPlaySelected()) << "after the shop: " << SelectedName();

    // The paid-product shop opens with Enter and closes with Escape, handing the selection back.
    ASSERT_TRUE(ArrowTo(lobby->iapShopButton.Get())) << SelectedName();
    PressKey("enter");
    IapShopPopup* paid = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (paid = FindRoot<IapShopPopup>()) && Selected() && Selected()->transform()->IsChildOf(paid->transform()); }, 200))
        << "the paid shop takes the keyboard, at " << SelectedName();
    Step(30);
    PressKey("escape");
    ASSERT_TRUE(StepUntil([&] { return Selected() == lobby->iapShopButton->gameObject(); }, 200)) << "Escape closes it, at " << SelectedName();

    // And PLAY once more.
    ASSERT_TRUE(ArrowTo(lobby->playButton.Get())) << SelectedName();
    PressKey("enter");
    EXPECT_TRUE(StepUntil([] { return CurrentStateName() == "LevelState"; }, 600)) << "PLAY after the shops";
}

} // namespace
