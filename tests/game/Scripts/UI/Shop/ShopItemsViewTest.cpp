/*
 * Tests how the shop screen cuts a category's items into pages, picks the opening item and reacts
 * to page, cell and tab selections. Build writes a small catalogue as JSON, loads it into a
 * ShopData, builds the screen, and hands the screen's views to a ShopController. The tests then
 * call the controller and the items view directly and read the result back from both. A test that
 * calls Build more than once drops the controller and destroys the screen before the next call,
 * since the fixture holds one of each. The last test needs no screen: it feeds one price line with
 * items of its own.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/Utils/UtilsInstaller.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/UI/Shop/Categories/ShopCategoryItem.h"
#include "game/Scripts/UI/Shop/Categories/ShopItemBonusView.h"
#include "game/Scripts/UI/Shop/Categories/ShopSubCategoriesView.h"
#include "game/Scripts/UI/Shop/IShopPassAccess.h"
#include "game/Scripts/UI/Shop/Items/ShopItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemPurchaseItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsPageItem.h"
#include "game/Scripts/UI/Shop/Items/ShopItemsView.h"
#include "game/Scripts/UI/Shop/Manage/ShopManageButtonsView.h"
#include "game/Scripts/UI/Shop/ShopController.h"
#include "game/Scripts/UI/Shop/ShopInstaller.h"
#include "game/Scripts/UI/Shop/ShopScreen.h"
#include "game/Scripts/UI/Shop/ShopScreenConfig.h"
#include "game/Scripts/UI/Shop/ShopScreenSetup.h"

#include "engine/assets/AssetReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace game;

namespace {

// Build indexes this list with i % 7, so the divisor must match the number of names. Item 6 gets
// FoodCandy and item 7 starts over with SnakeClassic.
const char* const SKINS[] = {"SnakeClassic", "SnakeTiger", "SnakeNeon", "SnakeCoral", "FoodApple", "FoodBerry", "FoodCandy"};

// A battle pass with fixed answers: no tier is ever completed and each item belongs to tier 3.
// RewardClaimed hands out a reference to the member signal, so the object must outlive whatever
// connects to it.
class FixedPass : public IShopPassAccess {
public:
    bool IsTierCompleted(int) const override { return false; }
    int TierNumberOf(const ItemData&) const override { return 3; }
    void OpenBattlePassPopup(SnakeSkinConfig*) override {}
    engine::Signal<>& RewardClaimed() override { return claimed; }
    engine::Signal<> claimed;
};

// The shop's real screen and templates over a catalogue the test writes: category 0 holds
// `count` items of the snake sub-category (the item at `equipped` equipped, -1: none) and the
// `subTabs` sub-categories; category 1 holds one food item.
class ShopItemsViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        installers = engine::GameObject::Create("Installers");
        container.Install(*installers->AddComponent<UtilsInstaller>());
        // Bound first, so that the shop installer leaves the battle-pass access to the test.
        container.Bind<IShopPassAccess>().To<FixedPass>().FromInstance(&pass);
        container.Install(*engine::AssetRegistry::Load<ShopInstaller>(std::string(ShopInstaller::DEFAULT_PATH)));
        config = engine::AssetRegistry::Load<ShopScreenConfig>(ShopScreenSetup::CONFIG_PATH);
    }

    // Only item 0 takes `rule`; the others keep NoRule. Every item is marked purchased, so an
    // equipped item shows the Equipped button. An `equipped` value outside 0 to count - 1 matches
    // no item.
    void Build(int count, int equipped, engine::Vector2 pageDimensions = {3.0f, 2.0f}, int subTabs = 1, const std::string& rule = "NoRule") {
        nlohmann::json items = nlohmann::json::array();
        for (int i = 0; i < count; ++i) {
            items.push_back({{"_skin", {{"$ref", std::string("Shop/Skins/") + SKINS[i % 7]}}},
                             {"_subCategory", {{"$ref", "Shop/SubCategories/Snakes"}}},
                             {"title", "Item" + std::to_string(i)},
                             {"_purchaseRuleParams", {{"purchaseRuleType", i == 0 ? rule : "NoRule"}}},
                             {"_isPurchased", true},
                             {"_isEquipped", i == equipped}});
        }
        nlohmann::json subs = nlohmann::json::array();
        // The first tab is Snakes and each later one points to the same Food sub-category, so five
        // tabs mean one Snakes and four Food. No item of category 0 is of Food, which leaves those
        // tabs without items.
        for (int i = 0; i < subTabs; ++i) subs.push_back({{"$ref", i == 0 ? "Shop/SubCategories/Snakes" : "Shop/SubCategories/Food"}});
        const nlohmann::json json = {
            {"_categories",
             {{{"_categoriesValue", {{"$ref", "Shop/Categories/SnakeSkins"}}}, {"_title", "Snakes"}, {"_items", items}, {"_availableSubCategories", subs}},
              {{"_categoriesValue", {{"$ref", "Shop/Categories/FoodSkins"}}},
               {"_title", "Food"},
               {"_items", {{{"_skin", {{"$ref", "Shop/Skins/FoodApple"}}}, {"_subCategory", {{"$ref", "Shop/SubCategories/Food"}}}, {"title", "Apple"}}}},
               {"_availableSubCategories", {{{"$ref", "Shop/SubCategories/Food"}}}}}}}};
        // This replaces the previous catalogue. A controller from an earlier Build was given a raw
        // pointer to that one, so it has to be reset before Build runs again.
        shop = std::make_unique<ShopData>();
        shop->Deserialize(engine::AssetReader(json, "TestShop.json"));
        {
            // The page size and the injected dependencies are set while the scope is open, so they
            // are in place before the screen wakes.
            engine::World::ConstructionScope scope;
            screen = ShopScreenSetup::BuildShopScreen(*config);
            screen->itemsView->pageDimensions = pageDimensions;
            container.InjectGameObject(screen->gameObject());
        }
        controller = std::make_unique<ShopController>(engine::Optional<ShopManageProcessFactory>{container.TryResolve<ShopManageProcessFactory>()});
        // The controller gets plain pointers to the catalogue and the views, so the fixture keeps
        // ownership of the catalogue and the world keeps the screen.
        controller->Initialize(shop.get(), screen->categoriesView.Get(), screen->subCategoriesView.Get(), screen->itemsView.Get(),
                               screen->manageButtonsView.Get(), screen->shopItemBonusView.Get(), {});
    }

    // One entry per page, in page order. An empty result means that there are no pages, not a page
    // without cells.
    std::vector<std::size_t> PageSizes() const {
        std::vector<std::size_t> sizes;
        for (const auto& page : screen->itemsView->Pages()) sizes.push_back(page->Cells().size());
        return sizes;
    }

    // The order matters: the controller goes while the views and the catalogue it points to still
    // exist, and the world goes before the container that injected its objects. The base fixture
    // is torn down last.
    void TearDown() override {
        controller.reset();
        engine::World::Reset();
        container.Dispose();
        EngineFixture::TearDown();
    }

    engine::GameObject* installers = nullptr;
    engine::DiContainer container;
    FixedPass pass;
    ShopScreenConfig* config = nullptr;
    std::unique_ptr<ShopData> shop;
    ShopScreen* screen = nullptr;
    std::unique_ptr<ShopController> controller;
};

TEST_F(ShopItemsViewTest, ItemsAreCutIntoPagesOfTheGridsSize) {
    struct Case {
        int count;
        engine::Vector2 dimensions;
        std::vector<std::size_t> pages;
    };
    // A page holds the product of the two dimensions: 3 x 2 gives 6 cells, so 7 items make pages
    // of 6 and 1. With 2.5 x 2 the product is 5, giving 5 and 2; cutting 2.5 down to 2 first would
    // give pages of 4 and 3. No items give no page at all.
    const std::vector<Case> cases = {
        {7, {3.0f, 2.0f}, {6, 1}}, {6, {3.0f, 2.0f}, {6}}, {7, {2.5f, 2.0f}, {5, 2}}, {1, {3.0f, 2.0f}, {1}}, {0, {3.0f, 2.0f}, {}},
    };
    for (const Case& c : cases) {
        Build(c.count, -1, c.dimensions);
        EXPECT_EQ(PageSizes(), c.pages) << c.count << " items";
        // The controller is released before its views, and the step lets the destroyed screen go
        // before the next case builds another.
        controller.reset();
        engine::GameObject::Destroy(screen->gameObject());
        Step();
    }
}

// With 6 cells to a page, item 6 falls on page 6 / 6 = 1 at cell 6 % 6 = 0, so the view has to
// leave page 0 to show it.
TEST_F(ShopItemsViewTest, OpeningSelectsTheEquippedItemOnItsPage) {
    Build(8, 6);
    ASSERT_EQ(PageSizes(), (std::vector<std::size_t>{6, 2}));
    EXPECT_EQ(screen->itemsView->CurrentItemIndex(), 1);
    ASSERT_NE(controller->CurrentItem(), nullptr);
    EXPECT_EQ(controller->CurrentItem()->GetItemData()->Title(), "Item6");
    EXPECT_EQ(screen->itemsView->Pages()[1]->Cells()[0].Get(), controller->CurrentItem());
    EXPECT_TRUE(controller->CurrentItem()->IsSelected());
    // Opening also brings the category's current value in line with the equipped item's skin.
    // Among these 8 items only item 6 has that skin, so the check can't pass on another item.
    EXPECT_EQ(shop->CategoriesList()[0].CategoriesValue()->Value(), controller->CurrentItem()->GetItemData()->ItemSkin());
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
}

// Being purchased is not enough to be selected: all four items are, yet no cell is chosen and no
// manage button appears.
TEST_F(ShopItemsViewTest, WithoutAnEquippedItemTheFirstPageOpensWithNoCell) {
    Build(4, -1);
    EXPECT_EQ(controller->CurrentSubCategoryIndex(), 0);
    EXPECT_EQ(screen->itemsView->CurrentItemIndex(), 0);
    EXPECT_EQ(controller->CurrentItem(), nullptr);
    EXPECT_EQ(screen->manageButtonsView->CurrentButton(), nullptr);
    controller->UpdateShop(); // nothing to refresh before a cell is chosen
    EXPECT_EQ(screen->manageButtonsView->CurrentButton(), nullptr);
}

TEST_F(ShopItemsViewTest, PagesAreClampedAndAnEmptyGridIgnoresSelections) {
    Build(13, -1);
    ASSERT_EQ(PageSizes().size(), 3u);
    // Thirteen items make pages of 6, 6 and 1, so the last index is 2. Asking for 7 ends on 2 and
    // asking for -2 ends on 0. Page 1 comes last because the cell selection below relies on it
    // being open.
    const std::pair<int, int> cases[] = {{7, 2}, {-2, 0}, {1, 1}};
    for (const auto& [asked, expected] : cases) {
        screen->itemsView->SelectPage(asked);
        EXPECT_EQ(screen->itemsView->CurrentItemIndex(), expected) << asked;
    }
    // The index counts cells within the open page: cell 2 of page 1 is item 6 + 2 = 8.
    screen->itemsView->SelectItem(2);
    EXPECT_EQ(controller->CurrentItem()->GetItemData()->Title(), "Item8");

    // With a null sub-category the grid ends up with no pages. The selections after it must do
    // nothing, and the controller's item stays Item8.
    screen->itemsView->Initialize(&shop->CategoriesList()[0], nullptr);
    EXPECT_TRUE(screen->itemsView->Pages().empty());
    screen->itemsView->SelectPage(1);
    screen->itemsView->SelectItem(0);
    EXPECT_EQ(controller->CurrentItem()->GetItemData()->Title(), "Item8");
}

// Browsing tabs and choosing an item are separate: the current indices follow the clicks, while
// the chosen cell and its Equipped button stay until another cell is picked.
TEST_F(ShopItemsViewTest, TabClicksChangeTheGridButKeepTheSelectedCellsButton) {
    Build(3, 0, {3.0f, 2.0f}, 2);
    ShopItem* selected = controller->CurrentItem();
    ASSERT_NE(selected, nullptr);
    controller->OnCategorySelected(0); // the current category: nothing
    EXPECT_EQ(controller->CurrentItem(), selected);
    controller->OnSubCategorySelected(1);
    EXPECT_EQ(controller->CurrentSubCategoryIndex(), 1);
    EXPECT_EQ(controller->CurrentItem(), selected);
    EXPECT_EQ(screen->manageButtonsView->CurrentType(), ShopManageButtonType::Equipped);
    EXPECT_TRUE(screen->subCategoriesView->Tabs().At(1)->IsSelected());

    // There are two categories and two tabs, so 5 and -1 lie outside both ranges. Neither moves an
    // index.
    const int ignored[] = {5, -1};
    for (int index : ignored) {
        controller->OnCategorySelected(index);
        controller->OnSubCategorySelected(index);
    }
    EXPECT_EQ(controller->CurrentCategoryIndex(), 0);
    EXPECT_EQ(controller->CurrentSubCategoryIndex(), 1);
    // A valid change of category also leaves the selected cell alone.
    controller->OnCategorySelected(1);
    EXPECT_EQ(controller->CurrentCategoryIndex(), 1);
    EXPECT_EQ(controller->CurrentItem(), selected);
}

TEST_F(ShopItemsViewTest, ManySubCategoryTabsStartAtTheLeftAndFewAreCentred) {
    // The limit is four tabs. A fifth adds a scroller and pins the row to the left with pivot and
    // anchor at 0; up to four, both sit at 0.5, which centres the row.
    const std::pair<int, float> cases[] = {{5, 0.0f}, {4, 0.5f}};
    for (const auto& [tabs, pivot] : cases) {
        Build(1, 0, {3.0f, 2.0f}, tabs);
        EXPECT_EQ(screen->subCategoriesView->HasScroller(), tabs > 4) << tabs;
        const engine::RectTransform* row = screen->subCategoriesView->container.Get();
        EXPECT_FLOAT_EQ(row->pivot().x, pivot) << tabs;
        EXPECT_FLOAT_EQ(row->anchorMin().x, pivot) << tabs;
        controller.reset();
        engine::GameObject::Destroy(screen->gameObject());
        Step();
    }
}

// The only item is equipped, so it is selected on opening and its BattlePass rule swaps the bonus
// block for the tier block. The 3 in the text is the tier number that FixedPass returns.
TEST_F(ShopItemsViewTest, TheBonusBlockAndTheBattlePassTierFollowTheItem) {
    Build(1, 0, {3.0f, 2.0f}, 1, "BattlePass");
    ShopItemBonusView* bonus = screen->shopItemBonusView.Get();
    EXPECT_FALSE(bonus->bonusContainer->activeSelf());
    EXPECT_TRUE(bonus->battlePassContainer->activeSelf());
    EXPECT_EQ(bonus->battlePassRequiredText->text(), "Bp level 3");
}

TEST_F(ShopItemsViewTest, APriceLineShowsAdsWatchedOrTheShortCurrencyPrice) {
    struct Case {
        nlohmann::json rule;
        int alreadyPayed;
        std::string text;
    };
    // An ad price reads as watched out of needed, here 2 of 5. A currency price is shortened, so
    // 1500 becomes 1.5K. NoRule leaves the text as it was.
    const Case cases[] = {
        {{{"purchaseRuleType", "RewardedAd"}, {"price", 5}}, 2, "2/5"},
        {{{"purchaseRuleType", "Currency"}, {"price", 1500}, {"currency", {{"$ref", "Currency/Coins"}}}}, 0, "1.5K"},
        {{{"purchaseRuleType", "NoRule"}}, 0, "unchanged"},
    };
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>("Line");
    auto* line = object->AddComponent<ShopItemPurchaseItem>();
    line->priceText = engine::GameObject::CreateWith<engine::RectTransform>("Text", object->transform())->AddComponent<engine::Text>();
    for (const Case& c : cases) {
        // The same line serves every case, so the text is set back first. Otherwise the NoRule
        // case would still show 1.5K from the case before.
        line->priceText->SetText("unchanged");
        ItemData item;
        item.Deserialize(engine::AssetReader(nlohmann::json{{"_purchaseRuleParams", c.rule}, {"_alreadyPayed", c.alreadyPayed}}, "item.json"));
        line->Initialize(item);
        EXPECT_EQ(line->priceText->text(), c.text);
    }
}

} // namespace
