/*
 * Walks the road from start-up through the lobby into the shop and back, and checks the
 * controller, the buttons, the coins and the save file along the way. BootToShop must come first
 * in a test: it fills screen and shop, which the helpers and checks rely on. Taps and submits then
 * drive the screen, and the results are read from three places: the live ShopData, the button the
 * manage view currently shows, and the records written to disk. The controller belongs to one
 * showing of the shop, so it is fetched again from the screen after a return.
 */
#include "game/Scripts/UI/ScreensFixture.h"

#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoriesView.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButton.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopController.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/Components/AudioComponent/Core/PlaySoundEvent.h"
#include "game/support/ShopManageButtonTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"

#include "engine/core/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace game;

namespace {

class ShopScreenRoadTest : public screenstest::ScreensFixture {
protected:
    // Each wait guards the next step: the menu state first, then a lobby that is really shown, and
    // the start-up offer is closed before the Skins button is clicked. It returns void because the
    // ASSERT macros need that.
    void BootToShop() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
        ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }));
        LobbyScreen* lobby = nullptr;
        // The lobby is searched for again on each step, since it may not exist when the wait
        // begins. The same lookup leaves the pointer set once the wait succeeds.
        ASSERT_TRUE(StepUntil([&] {
            lobby = FindRoot<LobbyScreen>();
            return Shown(lobby);
        }, 400));
        CloseStartUpOffer();
        engine::Button* skins = FindButton(lobby->gameObject(), "SkinShopButton");
        ASSERT_NE(skins, nullptr);
        ClickOn(skins);
        ASSERT_TRUE(StepUntil([this] {
            screen = FindRoot<ShopScreen>();
            return Shown(screen);
        }, 200));
        EXPECT_EQ(CurrentStateName(), "ShopState");
        shop = ShopData::Instance();
        ASSERT_NE(shop, nullptr);
    }

    // Compares the exact name of the object that carries the button. With duplicates the first one
    // found wins, and null means there is none.
    static engine::Button* FindButton(engine::GameObject* root, const std::string& name) {
        for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
            if (button->gameObject()->name() == name) return button;
        }
        return nullptr;
    }

    ShopItem* Cell(int index) const {
        ShopItemsPageItem* page = screen->itemsView->Pages().at(0).Get();
        return page->Cells().at(static_cast<std::size_t>(index)).Get();
    }

    // Calls the submit handler directly, so the pointer plays no part, then runs one step. The
    // button must not be null.
    static void Submit(engine::Button* button) {
        engine::BaseEventData data;
        button->OnSubmit(data);
        Step();
    }

    // Ask for it again before each submit, because the current button changes with the selected
    // item's state. It is null while the manage view shows no button.
    engine::Button* ManageButton() const {
        ShopManageButton* manage = screen->manageButtonsView->CurrentButton();
        return manage ? ShopManageButtonTestAccess::Button(*manage).Get() : nullptr;
    }

    // Reads the file from disk at each call, so it proves what was saved and not what is in
    // memory. A hash without a record gives a null JSON value, on which the callers' at() throws;
    // a file that is absent or empty makes parse throw.
    static nlohmann::json SavedRecord(const std::string& hash) {
        std::ifstream file(engine::DataFolder::Path() / ShopSaverTestAccess::ShopDataFileName());
        const nlohmann::json saved = nlohmann::json::parse(file);
        for (const auto& record : saved.at("_saveModelsList")) {
            if (record.at("hash") == hash) return record;
        }
        return {};
    }

    ShopScreen* screen = nullptr;
    ShopData* shop = nullptr;
};

TEST_F(ShopScreenRoadTest, TheShopOpensOnTheEquippedSkinPreviewsOthersAndPutsTheEquippedOneBackOnLeaving) {
    BootToShop();
    // A reference into the shop's own list, so the later checks see the values as they are after
    // each tap.
    ShopData::CategoryData& snakes = shop->CategoriesList().at(0);
    ShopController* controller = screen->Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentCategoryIndex(), 0);
    EXPECT_EQ(controller->CurrentSubCategoryIndex(), 0);
    ASSERT_NE(controller->CurrentItem(), nullptr);
    EXPECT_EQ(controller->CurrentItem()->GetItemData()->Title(), "Classic");
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
    EXPECT_TRUE(screen->categoriesView->Tabs().At(0)->IsSelected());
    EXPECT_FALSE(screen->categoriesView->Tabs().At(1)->IsSelected());

    // A tap on the tiger previews it; the button offers to buy it.
    Cell(1)->HandleOnClicked();
    // The category's value holds the skin being previewed, which changes here without a purchase.
    EXPECT_EQ(snakes.CategoriesValue()->Value()->Hash(), "snake_tiger");
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);
    EXPECT_TRUE(Cell(1)->IsSelected());
    EXPECT_FALSE(Cell(0)->IsSelected());

    // The food tab keeps the tiger's button until a food cell is tapped.
    screen->categoriesView->Tabs().At(1)->OnClicked.Invoke(screen->categoriesView->Tabs().At(1));
    EXPECT_EQ(controller->CurrentCategoryIndex(), 1);
    EXPECT_EQ(controller->CurrentItem()->GetItemData()->Title(), "Tiger");
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);

    Submit(FindButton(screen->gameObject(), "BackButton"));
    // Waiting for the state alone is not enough: the screen must also have let go of its
    // controller, so the pointer taken above is not used from here on.
    ASSERT_TRUE(StepUntil([this] { return CurrentStateName() == "MainMenuState" && screen->Controller() == nullptr; }, 200));
    EXPECT_EQ(snakes.CategoriesValue()->Value()->Hash(), "snake_classic");
    // The unbought tiger has a record as well, and previewing it must not mark it as purchased.
    EXPECT_EQ(SavedRecord("snake_tiger").at("isPurchased"), false);
}

TEST_F(ShopScreenRoadTest, BuyingWithEnoughCoinsEquipsAndSavesWhileTooFewCoinsChangeNothing) {
    BootToShop();
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    // Adding the negated balance brings it to exactly 0, whatever the player starts with.
    coins->AddToValue(-coins->Value().Coins, std::nullopt);
    ShopData::CategoryData& snakes = shop->CategoriesList().at(0);
    Cell(1)->HandleOnClicked();
    ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);

    // With 0 coins the submit must be refused: the tiger stays unpurchased and the button keeps
    // offering to buy it.
    Submit(ManageButton());
    EXPECT_FALSE(snakes.Items().at(1).GetPurchased());
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Buy);

    // Coins arriving while the shop is open refresh the cell's badge.
    coins->AddToValue(600, std::nullopt);
    EXPECT_TRUE(Cell(1)->purchaseNotifier.Get()->activeSelf());
    // The tiger is still the selected item after the refused try, so no new tap is needed.
    Submit(ManageButton());
    EXPECT_TRUE(snakes.Items().at(1).GetPurchased());
    EXPECT_TRUE(snakes.Items().at(1).IsEquipped());
    EXPECT_FALSE(snakes.Items().at(0).IsEquipped());
    // The tiger costs 500, so 600 - 500 leaves 100. A charge made by the refused try or made twice
    // would give another number.
    EXPECT_EQ(coins->Value().Coins, 100);
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
    // Equipping one skin takes the other one off, and both records have to be written, or a
    // restart would find two equipped skins.
    EXPECT_EQ(SavedRecord("snake_tiger").at("isEquipped"), true);
    EXPECT_EQ(SavedRecord("snake_classic").at("isEquipped"), false);

    // Equipping the classic skin again goes through the equip button.
    Cell(0)->HandleOnClicked();
    ASSERT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equip);
    // The classic skin is already owned, so this submit only equips it.
    Submit(ManageButton());
    EXPECT_TRUE(snakes.Items().at(0).IsEquipped());
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
    EXPECT_EQ(SavedRecord("snake_classic").at("isEquipped"), true);
}

TEST_F(ShopScreenRoadTest, EveryShowingStartsOverOnTheFirstCategory) {
    BootToShop();
    screen->categoriesView->Tabs().At(1)->OnClicked.Invoke(screen->categoriesView->Tabs().At(1));
    // The shop has to be left while on the second category; otherwise finding index 0 after the
    // return would prove nothing.
    ASSERT_EQ(screen->Controller()->CurrentCategoryIndex(), 1);
    Submit(FindButton(screen->gameObject(), "BackButton"));
    ASSERT_TRUE(StepUntil([] { return CurrentStateName() == "MainMenuState"; }, 200));
    Step(60);
    LobbyScreen* lobby = FindRoot<LobbyScreen>();
    ClickOn(FindButton(lobby->gameObject(), "SkinShopButton"));
    // The pointer from the first showing is used again: the screen object stays through the visit
    // to the lobby, while its controller is new.
    ASSERT_TRUE(StepUntil([this] { return Shown(screen); }, 200));
    EXPECT_EQ(screen->Controller()->CurrentCategoryIndex(), 0);
    EXPECT_TRUE(screen->categoriesView->Tabs().At(0)->IsSelected());
}


// Back from the shop, the lobby's Skins button looks as every other button at rest: neither the
// press that opened the shop nor the pointer that has moved on leaves it highlighted, unless the
// keyboard selection really is on it.
TEST_F(ShopScreenRoadTest, BackFromTheShopTheSkinsButtonIsNotLeftHighlighted) {
    BootToShop();
    // A pointer click and not Submit, because the pointer's press and movement are what this test
    // is about.
    ClickOn(FindButton(screen->gameObject(), "BackButton"));
    LobbyScreen* lobby = nullptr;
    // The state is tested first, so the lobby is looked up only once the main menu is back; the
    // assignment inside the call keeps the pointer for the lines below.
    ASSERT_TRUE(StepUntil([&] { return CurrentStateName() == "MainMenuState" && Shown(lobby = FindRoot<LobbyScreen>()); }, 300));
    Step(30);
    engine::Button* skins = FindButton(lobby->gameObject(), "SkinShopButton");
    ASSERT_NE(skins, nullptr);
    const engine::GameObject* selected = engine::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(selected, nullptr) << "the keyboard has a control in the lobby";
    // The expected state depends on where the keyboard selection landed: Selected if it is on the
    // Skins button, Normal if it is elsewhere. Highlighted or pressed fails in both cases.
    const auto expected = selected == skins->gameObject() ? engine::Selectable::SelectionState::Selected : engine::Selectable::SelectionState::Normal;
    EXPECT_EQ(skins->currentSelectionState(), expected) << "selected: " << selected->name();
    const engine::Color tint = skins->targetGraphic()->stateTint();
    const engine::Color rest = expected == engine::Selectable::SelectionState::Selected ? skins->colors().selectedColor : skins->colors().normalColor;
    // The state alone would not show a tint that stayed behind, so the colour applied to the
    // graphic is compared too. The match is exact, so any colour change has to be over by the end
    // of the 30 steps above.
    EXPECT_EQ(tint, rest) << "tint " << tint.r << " " << tint.g << " " << tint.b << " " << tint.a;
}

} // namespace
