#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Components/Selector/Core/Utils/EventPassThrough.h"
#include "game/Scripts/Core/Gameplay/Evolutions/EvolutionProduct.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Evolutions/EvolutionScrollItem.h"
#include "game/Scripts/UI/Evolutions/ScrollItemSelector.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/support/ShopManageButtonTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"

#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"

#include <filesystem>
#include <functional>
#include <string>

using namespace game;

namespace {

constexpr int COINS = 3000;

// The game stopped (killed, crashed, out of power) at each point between a coin payment and the
// grant it buys: after a restart the item is granted exactly once, or not at all with the coins
// still there.
class PurchaseStopTest : public screenstest::ScreensFixture {
protected:
    void TearDown() override {
        engine::AtomicFile::SetWriteGate({});
        ScreensFixture::TearDown();
    }

    LobbyScreen* BootToLobby() {
        LobbyScreen* lobby = nullptr;
        EXPECT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        EXPECT_TRUE(StepUntil([&] {
            lobby = FindRoot<LobbyScreen>();
            return CurrentStateName() == "MainMenuState" && Shown(lobby);
        }, 600));
        CloseStartUpOffer();
        return lobby;
    }

    static Currency* Coins() { return engine::AssetRegistry::Load<Currency>("Currency/Coins"); }

    // A new run on the same data folder, as a player starting the game again. The stopped run
    // ends with the gate still closed: a killed game writes nothing more on its way out.
    LobbyScreen* Restart() {
        ScreensFixture::TearDown();
        engine::AtomicFile::SetWriteGate({});
        mouse = nullptr;
        SetUp();
        return BootToLobby();
    }

    void ForgetEverySave() {
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry.path());
    }

    // Runs `buy` after a fresh boot with COINS coins, letting only the first `writesLeft` file
    // writes of the purchase reach the disk (all of them when negative): the game stops there.
    // Returns how many writes the purchase asked for.
    int BuyStoppingAfter(int writesLeft, const std::function<void(LobbyScreen*)>& buy) {
        engine::AtomicFile::SetWriteGate({});
        ScreensFixture::TearDown();
        ForgetEverySave();
        mouse = nullptr;
        SetUp();
        LobbyScreen* lobby = BootToLobby();
        Coins()->AddToValue(COINS - Coins()->Value().Coins, std::nullopt);
        Step(); // the settings reach the disk at the frame's end, before the gate counts
        writes = 0;
        engine::AtomicFile::SetWriteGate([this, writesLeft](const std::filesystem::path&) {
            const bool reachesTheDisk = writesLeft < 0 || writes < writesLeft;
            ++writes;
            return reachesTheDisk;
        });
        buy(lobby);
        const int asked = writes;
        if (writesLeft < 0) engine::AtomicFile::SetWriteGate({});
        return asked;
    }

    int writes = 0;

    static void Submit(engine::Button* button) {
        engine::BaseEventData data;
        button->OnSubmit(data);
        Step();
    }

    // Opens the skin shop and buys its second snake skin with the manage button.
    void BuySecondSkin(LobbyScreen* lobby) {
        for (engine::Button* button : lobby->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == "SkinShopButton") ClickOn(button);
        }
        ShopScreen* screen = nullptr;
        ASSERT_TRUE(StepUntil([&] {
            screen = FindRoot<ShopScreen>();
            return Shown(screen);
        }, 200));
        ShopItem* cell = screen->itemsView->Pages().at(0).Get()->Cells().at(1).Get();
        cell->HandleOnClicked();
        ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);
        Submit(ShopManageButtonTestAccess::Button(*screen->manageButtonsView->CurrentButton()).Get());
    }

    static ItemData& SecondSkin() { return ShopData::Instance()->CategoriesList().at(0).Items().at(1); }

    static EvolutionScrollItem* FirstEvolution(LobbyScreen* lobby) {
        return dynamic_cast<EvolutionScrollItem*>(lobby->scrollItemSelector.Get()->ScrollItems().at(0).Get());
    }
};

TEST_F(PurchaseStopTest, ASkinBoughtWithCoinsIsGrantedOnceOrPaidForNothingAtEveryStop) {
    int price = 0;
    const int writes = BuyStoppingAfter(-1, [&](LobbyScreen* lobby) {
        price = SecondSkin().GetPurchaseRuleParams().price;
        BuySecondSkin(lobby);
    });
    ASSERT_GT(price, 0);
    ASSERT_TRUE(SecondSkin().GetPurchased());
    ASSERT_GE(writes, 3) << "the pending grant, the payment and the grant";
    for (int stop = 0; stop <= writes; ++stop) {
        SCOPED_TRACE("stopped after " + std::to_string(stop) + " of " + std::to_string(writes) + " writes");
        BuyStoppingAfter(stop, [this](LobbyScreen* lobby) { BuySecondSkin(lobby); });
        Restart();
        const bool granted = SecondSkin().GetPurchased();
        EXPECT_EQ(Coins()->Value().Coins, granted ? COINS - price : COINS);
        EXPECT_EQ(data.Read(ShopSaverTestAccess::ShopDataFileName()).find("_pendingGrants"), std::string::npos) << "finished at the start";
        // A second restart changes nothing: the grant was made once.
        Restart();
        EXPECT_EQ(SecondSkin().GetPurchased(), granted);
        EXPECT_EQ(Coins()->Value().Coins, granted ? COINS - price : COINS);
    }
}

TEST_F(PurchaseStopTest, AnEvolutionBoughtWithCoinsIsSavedWithItsPaymentInOneWrite) {
    int price = 0;
    const int writes = BuyStoppingAfter(-1, [&](LobbyScreen* lobby) {
        EvolutionScrollItem* item = FirstEvolution(lobby);
        price = item->EvolutionConfig()->RuleParams().price;
        item->getButton->OnClick.Invoke();
        Step();
        EXPECT_TRUE(item->EvolutionConfig()->IsPurchased());
    });
    ASSERT_GT(price, 0);
    for (int stop = 0; stop <= writes; ++stop) {
        SCOPED_TRACE("stopped after " + std::to_string(stop) + " of " + std::to_string(writes) + " writes");
        BuyStoppingAfter(stop, [](LobbyScreen* lobby) {
            FirstEvolution(lobby)->getButton->OnClick.Invoke();
            Step();
        });
        LobbyScreen* lobby = Restart();
        ASSERT_NE(lobby, nullptr);
        const bool granted = FirstEvolution(lobby)->EvolutionConfig()->IsPurchased();
        EXPECT_EQ(Coins()->Value().Coins, granted ? COINS - price : COINS);
    }
}

} // namespace
