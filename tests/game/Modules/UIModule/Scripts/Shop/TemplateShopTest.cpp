/*
 * Tests the shop as a whole: presses and unlocks go in through the views, and results are read
 * from the cells, the categories' selected skins, the controller's events and the save file on
 * disk. A test builds its shop with MakeShop, or by hand when the save file must be broken, and
 * then steps simulated time, because outlines and the random pick need frames to finish. A pick
 * goes three rounds over the locked cells at 0.1 s a cell, which sets the waiting times. Tests
 * that build several shops clear the saver and drop the controller between passes.
 */
#include "TemplateShopFixture.h"

#include "engine/core/Random.h"
#include "game/support/ShopBottomBarViewTestAccess.h"
#include "game/support/ShopItemViewTestAccess.h"
#include "game/support/ShopSaverTestAccess.h"
#include "game/support/TopBarItemTestAccess.h"

#include <filesystem>
#include <fstream>
#include <iterator>

using templateshop::ShopParts;
using Record = std::tuple<std::string, bool, bool>;

namespace {

// Adds helpers that turn views into plain values for comparison; none of them changes the shop.
class TemplateShopTest : public templateshop::TemplateShopFixture {
protected:
    // Keeps the order of the cells, so comparing the result checks their order as well as their
    // content.
    static std::vector<std::string> Hashes(const std::vector<game::ShopItemView*>& cells) {
        std::vector<std::string> hashes;
        for (const game::ShopItemView* cell : cells) hashes.push_back(cell->Hash());
        return hashes;
    }
    // Counts by each cell's own active flag. With B shown after A the grid has six children, but
    // two are active.
    static int ActiveCells(const ShopParts& parts) {
        int active = 0;
        for (engine::Transform* child : parts.gridContent->children()) active += child->gameObject()->activeSelf() ? 1 : 0;
        return active;
    }
    // Measures the tab's Bg, the part that shrinks when another tab is shown, not the tab's root
    // object.
    static float TabHeight(const game::TopBarItem* tab) {
        return static_cast<engine::RectTransform*>(game::TopBarItemTestAccess::Bg(*tab)->transform())->sizeDelta().y;
    }
};

TEST_F(TemplateShopTest, TheGridShowsEachItemOfTheFirstCategoryAsOwnedOrLocked) {
    ShopParts parts = MakeShop();
    // Stops the test on a mismatch, because the rows below index four cells.
    ASSERT_EQ(Hashes(Cells(parts, 0)), (std::vector<std::string>{"a0", "a1", "a2", "a3"}));
    EXPECT_TRUE(Cells(parts, 1).empty()) << "the other category's cells are made when it is first shown";
    struct Row {
        int cell;
        bool purchased;
    };
    // The rows repeat the purchased flags of A in DefaultRecords: a0 and a1 owned, a2 and a3
    // locked.
    for (const Row row : {Row{0, true}, Row{1, true}, Row{2, false}, Row{3, false}}) {
        game::ShopItemView* cell = Cells(parts, 0)[static_cast<std::size_t>(row.cell)];
        EXPECT_EQ(cell->IsPurchased(), row.purchased) << cell->Hash();
        EXPECT_EQ(game::ShopItemViewTestAccess::ImageBg(*cell)->sprite(), row.purchased ? opened : locked) << cell->Hash();
        EXPECT_EQ(game::ShopItemViewTestAccess::ImageHolder(*cell)->activeSelf(), row.purchased) << cell->Hash();
    }
    // Gives the outline time to settle before its alpha is read.
    Step(30);
    EXPECT_FLOAT_EQ(OutlineAlpha(Cells(parts, 0)[0]), 1.0f) << "the category's selected skin is outlined";
    EXPECT_FLOAT_EQ(OutlineAlpha(Cells(parts, 0)[1]), 0.0f);
    EXPECT_FALSE(Logged("ShopItemView")) << errors.size();
}

TEST_F(TemplateShopTest, ATabShowsItsCategoryAndPressingItAgainKeepsTheSameCells) {
    ShopParts parts = MakeShop();
    const auto& tabs = parts.topBar->topBarItems();
    ASSERT_EQ(tabs.size(), 2u);
    // Taken from the recorded start size, so it does not depend on which tab is shown at this
    // moment.
    const float fullHeight = tabs[0]->startBgSizeDelta().y;
    ASSERT_GT(fullHeight, 0.0f);

    Press(tabs[1].Get());
    EXPECT_EQ(parts.view->shownCategory(), Category(1));
    EXPECT_EQ(Hashes(Cells(parts, 1)), (std::vector<std::string>{"b0", "b1"}));
    EXPECT_EQ(ActiveCells(parts), 2) << "A's cells are hidden, B's shown";
    EXPECT_TRUE(tabs[1]->isActive());
    EXPECT_FALSE(tabs[0]->isActive());
    EXPECT_FLOAT_EQ(TabHeight(tabs[1].Get()), fullHeight);
    EXPECT_FLOAT_EQ(TabHeight(tabs[0].Get()), fullHeight * 0.8f);

    // The comparison below is of pointers, so new cells with the same hashes would fail it.
    const std::vector<game::ShopItemView*> first = Cells(parts, 1);
    Press(tabs[1].Get());
    EXPECT_EQ(Cells(parts, 1), first) << "pressing the shown tab does not rebuild the grid";
    // Four cells of A and two of B. The same count after going back to A shows that none were
    // added or removed.
    EXPECT_EQ(parts.gridContent->children().size(), 6u);

    const std::vector<game::ShopItemView*> aCells = Cells(parts, 0);
    Press(tabs[0].Get());
    EXPECT_EQ(Cells(parts, 0), aCells) << "going back reuses the cells";
    EXPECT_EQ(ActiveCells(parts), 4);
    EXPECT_EQ(parts.gridContent->children().size(), 6u);
}

TEST_F(TemplateShopTest, ABarIgnoresTabsOfAnotherBarAndANullTabResetsToTheFirst) {
    ShopParts parts = MakeShop();
    ShopParts other = MakeViews("OtherShop");
    // This second set of views has no controller, so its bar must be initialised by hand to get
    // tabs.
    other.topBar->Init(shop);
    int reported = 0;
    parts.topBar->OnCategoriesClicked.Subscribe([&](int) { ++reported; });

    // Both bars show the same categories, so the first bar can tell this tab is not its own only
    // by the tab itself, not by its category.
    Press(other.topBar->topBarItems()[1].Get());
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(parts.view->shownCategory(), Category(0));

    Press(parts.topBar->topBarItems()[1].Get());
    EXPECT_EQ(reported, 1);
    Step();
    // A null tab stands for a reset, not a click: the first tab becomes active and the content's y
    // offset ends at 0, while x keeps the 12 set by MakeViews.
    parts.topBar->OnTopBarItemClicked(nullptr);
    EXPECT_TRUE(parts.topBar->topBarItems()[0]->isActive());
    EXPECT_FALSE(parts.topBar->topBarItems()[1]->isActive());
    const engine::Vector2 offset = static_cast<engine::RectTransform*>(parts.tabContent)->offsetMin();
    EXPECT_FLOAT_EQ(offset.x, 12.0f);
    EXPECT_FLOAT_EQ(offset.y, 0.0f);
}

TEST_F(TemplateShopTest, SelectingAnOwnedCellEquipsItAndWritesTheShopFile) {
    ShopParts parts = MakeShop();
    game::ShopItemView* a0 = Cells(parts, 0)[0];
    game::ShopItemView* a1 = Cells(parts, 0)[1];
    game::ShopItemView* a2 = Cells(parts, 0)[2];

    Press(a1);
    // Long enough for both outlines to finish their change.
    StepSeconds(0.3f);
    EXPECT_EQ(Selected(0), "a1");
    EXPECT_EQ(parts.view->lastClicked(), a1);
    EXPECT_FLOAT_EQ(OutlineAlpha(a1), 1.0f);
    EXPECT_FLOAT_EQ(OutlineAlpha(a0), 0.0f);
    // One item is equipped per category: a1 takes over from a0, and b0 in the other category is
    // untouched.
    EXPECT_EQ(FileHashesWhere("isEquipped"), (std::vector<std::string>{"a1", "b0"}));

    Press(a2);
    StepSeconds(0.3f);
    EXPECT_EQ(Selected(0), "a1") << "a locked cell cannot be selected";
    EXPECT_FLOAT_EQ(OutlineAlpha(a2), 0.0f);
    EXPECT_EQ(FileHashesWhere("isEquipped"), (std::vector<std::string>{"a1", "b0"}));
}

TEST_F(TemplateShopTest, UnlockingTheOnlyLockedItemPicksItSavesItAndHidesTheButton) {
    ShopParts parts = MakeShop();
    // Both events write to one list, so their order relative to each other is checked too.
    std::vector<std::string> journal;
    controller->OnShopAnimationValueChanged.Subscribe([&](bool running) { journal.push_back(running ? "running" : "stopped"); });
    controller->OnPurchasedClick.Subscribe([&](game::ShopItemView* cell) { journal.push_back("purchased " + cell->Hash()); });
    // An unlock works on the shown category. B has b1 as its single locked item, so the random
    // pick has one possible result.
    Press(parts.topBar->topBarItems()[1].Get());
    ASSERT_TRUE(parts.unlock->gameObject()->activeSelf());

    parts.unlock->Press();
    // The press itself raises the first event, before any frame has run.
    EXPECT_EQ(journal, (std::vector<std::string>{"running"}));
    EXPECT_TRUE(parts.view->isPicking());
    // One candidate, three rounds of 0.1 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(parts.view->isPicking());
    // The pick takes 3 * 1 * 0.1 = 0.3 s, of which 0.2 s has passed. The limit of 20 steps turns a
    // pick that never ends into a failure.
    ASSERT_TRUE(StepUntil([&] { return !parts.view->isPicking(); }, 20));
    // The animation is reported as stopped before the purchase is reported.
    EXPECT_EQ(journal, (std::vector<std::string>{"running", "stopped", "purchased b1"}));
    EXPECT_TRUE(Cells(parts, 1)[1]->IsPurchased());
    EXPECT_EQ(Selected(1), "b1") << "the unlocked item is selected";
    EXPECT_EQ(FileHashesWhere("isPurchased"), (std::vector<std::string>{"a0", "a1", "b0", "b1"}));
    // The bought item replaces b0 as B's equipped item; A keeps a0.
    EXPECT_EQ(FileHashesWhere("isEquipped"), (std::vector<std::string>{"a0", "b1"}));
    EXPECT_FALSE(parts.unlock->gameObject()->activeSelf()) << "everything in B is owned";
}

TEST_F(TemplateShopTest, TheRandomPickRunsOverTheLockedCellsAndUnlocksOneOfThem) {
    // Several seeds are tried because the chosen cell is random; the checks must hold whichever of
    // a2 and a3 comes out.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        // The last pass unlocked an item, so the saver must drop that state before the default
        // file is written and loaded again.
        game::ShopSaverTestAccess::Forget();
        engine::Random::InitState(seed);
        ShopParts parts = MakeShop();
        game::ShopItemView* picked = nullptr;
        controller->OnPurchasedClick.Subscribe([&](game::ShopItemView* cell) { picked = cell; });
        parts.view->Unlock();
        // Two candidates: three rounds of two highlights of 0.1 s.
        StepSeconds(0.5f);
        // The whole pick lasts 3 * 2 * 0.1 = 0.6 s, so nothing may be reported at 0.5 s.
        EXPECT_EQ(picked, nullptr);
        ASSERT_TRUE(StepUntil([&] { return picked != nullptr; }, 20));
        EXPECT_TRUE(picked->Hash() == "a2" || picked->Hash() == "a3") << picked->Hash();
        int owned = 0;
        for (game::ShopItemView* cell : Cells(parts, 0)) owned += cell->IsPurchased() ? 1 : 0;
        // a0 and a1 were owned from the start, and exactly one more has been added.
        EXPECT_EQ(owned, 3);
        EXPECT_TRUE(parts.unlock->gameObject()->activeSelf()) << "one item of A is still locked";
        // Ends the subscription before picked goes out of scope, and lets go of the views before
        // they are destroyed.
        controller.reset();
        // The view's parent is the shop object, so destroying it takes the bars, grid and cells
        // along.
        engine::GameObject::Destroy(parts.view->transform()->parent()->gameObject());
        Step();
    }
}

TEST_F(TemplateShopTest, TheUnlockButtonIsHiddenExactlyWhenTheShownCategoryIsAllOwned) {
    struct Row {
        const char* name;
        std::vector<Record> records;
        bool buttonShown;
    };
    // The last two rows set B against A: b1 is locked while A is all owned, then B is all owned
    // while A is not. The button must follow A, the shown category, in both.
    const std::vector<Row> rows = {
        {"some locked", DefaultRecords(), true},
        {"all owned", {{"a0", true, true}, {"a1", true, false}, {"a2", true, false}, {"a3", true, false}, {"b0", true, true}, {"b1", false, false}}, false},
        {"only item 0 owned", {{"a0", true, true}, {"a1", false, false}, {"a2", false, false}, {"a3", false, false}, {"b0", true, true}, {"b1", true, false}}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        game::ShopSaverTestAccess::Forget();
        ShopParts parts = MakeShop(row.records);
        EXPECT_EQ(parts.unlock->gameObject()->activeSelf(), row.buttonShown);
        EXPECT_TRUE(parts.unlock->interactable()) << "the coins are never negative";
        // The price is 0, so the 50 coins from Coins.json leave the button usable even when items
        // are still locked.
        EXPECT_EQ(game::ShopBottomBarViewTestAccess::PriceLabel(*parts.bottomBar)->text(), "0");
        controller.reset();
        engine::GameObject::Destroy(parts.view->transform()->parent()->gameObject());
        Step();
    }
}

TEST_F(TemplateShopTest, UnlockingWithNothingLockedPicksNothing) {
    ShopParts parts = MakeShop({{"a0", true, true}, {"a1", true, false}, {"a2", true, false}, {"a3", true, false}, {"b0", true, true}, {"b1", true, false}});
    // Counts both events, so even an animation that starts and stops without a purchase would be
    // noticed.
    int events = 0;
    controller->OnPurchasedClick.Subscribe([&](game::ShopItemView*) { ++events; });
    controller->OnShopAnimationValueChanged.Subscribe([&](bool) { ++events; });
    parts.view->Unlock();
    // Runs well past the length of a normal pick, so a late event would be counted.
    Step(60);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(parts.view->isPicking());
}

TEST_F(TemplateShopTest, ADamagedShopFileIsKeptAsideAndAnUnlockIsWrittenAfresh) {
    // Written by hand and followed by LoadShop, because MakeShop would replace it with a valid
    // file.
    data.Write("ShopData", "{\"_saveModelsList\": [ broken");
    LoadShop();
    ShopParts parts = MakeViews();
    controller = std::make_unique<game::TemplateShopController>(shop, parts.topBar, parts.view, coins);
    EXPECT_TRUE(Logged("is damaged"));
    Press(parts.topBar->topBarItems()[1].Get());
    parts.view->Unlock();
    ASSERT_TRUE(StepUntil([&] { return !parts.view->isPicking(); }, 40));
    // With no readable records the first item of each category still counts as owned, so a0 and b0
    // join the new b1, while a1 from the default records is missing.
    EXPECT_EQ(FileHashesWhere("isPurchased"), (std::vector<std::string>{"a0", "b0", "b1"}));
    bool keptAside = false;
    // Looks for the old content in every other file of the folder, so the test does not depend on
    // the name given to the kept copy.
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        if (entry.path().filename() == "ShopData") continue;
        // Binary mode keeps the bytes unchanged for the exact comparison below.
        std::ifstream stream(entry.path(), std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        keptAside = keptAside || text == "{\"_saveModelsList\": [ broken";
    }
    EXPECT_TRUE(keptAside) << "the damaged file is never overwritten";
}

TEST_F(TemplateShopTest, ADisposedControllerNoLongerFollowsTheViews) {
    ShopParts parts = MakeShop();
    int purchases = 0;
    controller->OnPurchasedClick.Subscribe([&](game::ShopItemView*) { ++purchases; });
    // Disposed but not destroyed: the controller object still exists while the views go on
    // receiving presses.
    controller->OnDispose();
    Press(parts.topBar->topBarItems()[1].Get());
    EXPECT_EQ(parts.view->shownCategory(), Category(0));
    Press(Cells(parts, 0)[1]);
    EXPECT_EQ(Selected(0), "a0");
    // The view can run a pick without the controller, but the controller must no longer report a
    // purchase from it.
    parts.view->Unlock();
    ASSERT_TRUE(StepUntil([&] { return !parts.view->isPicking(); }, 80));
    EXPECT_EQ(purchases, 0);
    // A second call must do no harm, since TearDown still destroys the controller afterwards.
    controller->OnDispose();
}

TEST_F(TemplateShopTest, TheBottomBarPassesItsButtonsOn) {
    ShopParts parts = MakeShop();
    int coinsClicks = 0;
    controller->OnGetCoinsClick.Subscribe([&] { ++coinsClicks; });
    // Pressing the engine button must pass through the bottom bar to the controller's event
    // exactly once.
    parts.reward->Press();
    EXPECT_EQ(coinsClicks, 1);
    parts.unlock->Press();
    EXPECT_TRUE(parts.view->isPicking()) << "the unlock button starts the pick";
}

} // namespace
