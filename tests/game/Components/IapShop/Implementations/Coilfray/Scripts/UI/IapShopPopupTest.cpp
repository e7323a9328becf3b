/*
 * Tests the shop's views in three settings, each wider than the last. Item and category views are
 * made from prefabs and given a config, while a fake store provider holds purchases until the test
 * completes them. The popup tests inject the shipped collection and open the shop through a shared
 * focus variable and an open event. The last tests boot the whole game on the local store sandbox,
 * buy from the lobby, and kill a forked run after payment to see what the next start grants.
 * Configs reach a view through its initialising call, so whatever its texts depend on has to be
 * set before that.
 */
#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"
#include "game/Scripts/UI/ScreensFixture.h"
#include "game/support/StoreSandboxSupport.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopCollection.h"
#include "game/Components/IapShop/NoAdsCoinsProductConfig.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Categories/ListIapCategoryItem.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/IapShopTemplates.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Items/CurrencyIapShopItem.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/MagenticList/MagneticScrollView.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopPopup.h"
#include "game/Components/IapShop/Implementations/Coilfray/Scripts/UI/Popup/IapShopScreen.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"
#include "game/Scripts/UI/Lobby/LobbyScreen.h"

#include "sdk/StoreSandbox.h"

#include "engine/core/World.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace game;

namespace {

// Nothing here hands this price to the fake provider, so it has to equal the one the provider
// quotes. The price table also spells it out inside its formatted texts, and both must change
// together.
constexpr const char* STORE_PRICE = "1.99 USD";

// Item views made from the shop's own templates, on a store the test answers for.
class IapShopItemViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test keeps its own share of the provider, so it can still add products and complete
        // purchases once the provider is installed.
        store = std::make_shared<fakestore::Provider>();
        fakestore::Install(store);
        gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
    }

    // Returns null when the prefab is missing or lacks the component, so a caller has to assert
    // before using the result. The view is initialised here, which is too late for a test that
    // must set fields on it first.
    template <typename TItem>
    TItem* Make(const char* prefab, IapShopItemConfig& config) {
        engine::GameObject* made = engine::Prefab::Instantiate(prefab);
        auto* item = made ? made->GetComponent<TItem>() : nullptr;
        if (item) item->InitializeIapShopItemConfig(&config);
        return item;
    }

    // An unset reference gives a readable mismatch in the failed check instead of a crash.
    static std::string Text(const engine::Ref<engine::Text>& text) { return text.Get() ? text.Get()->text() : "<none>"; }

    std::shared_ptr<fakestore::Provider> store;
    Currency* gems = nullptr;
};

TEST_F(IapShopItemViewTest, ThePriceTextFollowsTheFormatOrTheCustomTextOrTheStorePrice) {
    struct Case {
        bool hasPriceFormat;
        const char* priceFormat;
        bool hasCustomPriceText;
        const char* customPriceText;
        const char* expected;
    };
    // The format wins over the custom text, and the custom text over the plain store price. The
    // third row sets both and still expects the format, with {0} replaced by the store's price.
    const Case cases[] = {
        {false, "", false, "", STORE_PRICE},
        {true, "Only {0}!", false, "", "Only 1.99 USD!"},
        {true, "Only {0}!", true, "FREE", "Only 1.99 USD!"},
        {false, "", true, "FREE", "FREE"},
    };
    for (const Case& c : cases) {
        CurrencyIapShopItemConfig pack;
        pack.productId = ProductId::gems_small;
        pack.currency = gems;
        pack.amount = 100;
        pack.hasPriceFormat = c.hasPriceFormat;
        pack.priceFormat = c.priceFormat;
        pack.hasCustomPriceText = c.hasCustomPriceText;
        pack.customPriceText = c.customPriceText;
        // The store has to know the product before the view is made, because the view writes its
        // price while it is initialised.
        store->products.insert(pack.ProductIdString());
        auto* item = Make<CurrencyIapShopItem>("UI/IapShop/CurrencyItem", pack);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Text(item->priceText), c.expected) << c.priceFormat << " / " << c.customPriceText;
    }
}

TEST_F(IapShopItemViewTest, ACurrencyPackShowsItsShortAmountTheAmountWithoutItsModifierAndTheModifier) {
    struct Case {
        int amount;
        int modifier;
        const char* newAmount;
        const char* oldAmount;
        const char* modifierText;
    };
    // The old amount is the amount divided by the modifier: 12500 / 3 is about 4167, shortened to
    // 4.17K, while 550 is under a thousand and stays whole. A modifier of 0 must give 0 and not
    // divide.
    const Case cases[] = {{1000, 2, "1K", "500", "x2"}, {1000, 0, "1K", "0", "x0"}, {12500, 3, "12.5K", "4.17K", "x3"}, {550, 1, "550", "550", "x1"}};
    for (const Case& c : cases) {
        CurrencyIapShopItemConfig pack;
        pack.productId = ProductId::gems_medium;
        pack.currency = gems;
        pack.amount = c.amount;
        // Made by hand and not through Make, because the modifier has to be in place before
        // initialising writes the three texts.
        engine::GameObject* made = engine::Prefab::Instantiate("UI/IapShop/CurrencyItem");
        auto* item = made->GetComponent<CurrencyIapShopItem>();
        item->modifier = c.modifier;
        item->InitializeIapShopItemConfig(&pack);
        EXPECT_EQ(Text(item->newAmountText), c.newAmount) << c.amount;
        EXPECT_EQ(Text(item->oldAmountText), c.oldAmount) << c.amount << " / " << c.modifier;
        EXPECT_EQ(Text(item->modifierText), c.modifierText);
    }
}

TEST_F(IapShopItemViewTest, AnOwnedProductShowsItsPurchasedLookAndCannotBeBoughtAgain) {
    BonusTimeProductConfig bonus;
    store->products.insert(bonus.ProductIdString());
    auto* item = Make<IapShopItem>("UI/IapShop/BonusTimeItem", bonus);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->PurchaseButton()->interactable());
    EXPECT_TRUE(item->notPurchasedState.Get()->activeSelf());
    EXPECT_FALSE(item->purchasedState.Get()->activeSelf());

    item->OnPurchaseClick();
    // The click only places the purchase with the store. The look changes once the store answers,
    // and without a frame in between.
    ASSERT_EQ(store->purchases.size(), 1u);
    store->Complete();
    EXPECT_FALSE(item->PurchaseButton()->interactable());
    EXPECT_TRUE(item->purchasedState.Get()->activeSelf());
    EXPECT_FALSE(item->notPurchasedState.Get()->activeSelf());
}

TEST_F(IapShopItemViewTest, ACategoryMakesViewsOnlyForItemsWithATemplate) {
    CurrencyIapShopItemConfig own;
    own.productId = ProductId::gems_small;
    own.hasCustomTemplate = true;
    own.itemTemplate.name = "UI/IapShop/CurrencyItem";
    CurrencyIapShopItemConfig bare;
    bare.productId = ProductId::gems_big;
    IapShopCategoryConfig category;
    category.categoryTitle = "Gems";
    // The first item brings its own template. The second has none and the category offers no
    // default yet, so it is skipped without a view.
    category.items = {&own, &bare};
    engine::GameObject* made = engine::Prefab::Instantiate("UI/IapShop/Category");
    auto* view = made->GetComponent<IapCategoryItem>();
    view->Initialize(&category);
    ASSERT_EQ(view->Items().size(), 1u);
    // Compared by address: the view hands back the very config it was given.
    EXPECT_EQ(view->Items()[0].Get()->ItemConfig(), &own);
    EXPECT_EQ(view->categoryTitle.Get()->text(), "Gems");

    // With a default template the second item gets a view too. The count is 2 and not 3, so
    // initialising again replaces the earlier view instead of adding to it.
    category.defaultItemTemplate.name = "UI/IapShop/CurrencyItem";
    view->Initialize(&category);
    EXPECT_EQ(view->Items().size(), 2u);
}

// The popup over the shipped collection (gems in a snapping list, coins, bundles).
class IapShopPopupTest : public IapShopItemViewTest {
protected:
    void SetUp() override {
        IapShopItemViewTest::SetUp();
        collection = engine::AssetRegistry::Load<IapShopCollection>("Components/IapShop/IapShopCollection");
        settings = engine::AssetRegistry::Load<IapShopPopupSettings>(std::string(IapShopPopupSettings::DEFAULT_PATH));
        ASSERT_NE(collection, nullptr);
        ASSERT_NE(settings, nullptr);
        coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
        // Bound under its own type and under the interface, so that either request gets this same
        // collection.
        container.BindInterfacesAndSelfTo<IapShopCollection, IGetIapShopCategories>().FromInstance(collection);
        {
            // Building and injection share one construction scope, and the first frame runs only
            // after both.
            engine::World::ConstructionScope scope;
            popup = BuildIapShopPopup(*settings);
            container.InjectGameObject(popup->gameObject());
        }
        Step();
    }

    // Opens with the focus, recording the snaps of the gems list until everything has settled.
    void Open(const FocusWhenOpenVariableData& focus) {
        // The focus has to be in the variable before the event is raised. Raising it builds the
        // categories at once, which lets the test subscribe to the new list before a frame runs
        // and so miss no snap. Each opening makes new views, hence a new subscription every time.
        settings->focusWhenOpenVariable->SetValue(focus);
        settings->openEvent->Raise();
        snaps.clear();
        if (!popup->SpawnedCategories().empty()) {
            if (auto* list = dynamic_cast<ListIapCategoryItem*>(popup->SpawnedCategories()[0].Get())) {
                list->magneticScrollView.Get()->OnSnapToElement.Subscribe([this](int index) { snaps.push_back(index); });
            }
        }
        Step(90); // faded in, the focus routine and its tweens are done
    }

    // 1 is the top of the list, and the value falls as the popup scrolls down.
    float ScrollPosition() const { return popup->categoriesScrollRect.Get()->verticalNormalizedPosition(); }

    engine::DiContainer container;
    IapShopCollection* collection = nullptr;
    IapShopPopupSettings* settings = nullptr;
    Currency* coins = nullptr;
    IapShopPopup* popup = nullptr;
    std::vector<int> snaps;
};

TEST_F(IapShopPopupTest, EveryOpeningBuildsTheCategoriesAndClosingRemovesThemAndTheFocus) {
    Open({});
    ASSERT_EQ(popup->SpawnedCategories().size(), 3u);
    std::vector<std::size_t> items;
    for (const auto& category : popup->SpawnedCategories()) items.push_back(category.Get()->Items().size());
    EXPECT_EQ(items, (std::vector<std::size_t>{3u, 3u, 2u}));
    EXPECT_NE(dynamic_cast<ListIapCategoryItem*>(popup->SpawnedCategories()[0].Get()), nullptr);

    // A focus is put in while the shop is open, so the checks below prove that closing resets it
    // and not that it was empty all along.
    settings->focusWhenOpenVariable->SetValue({1, 0, nullptr});
    popup->Close();
    Step(60);
    EXPECT_TRUE(popup->SpawnedCategories().empty());
    EXPECT_EQ(settings->focusWhenOpenVariable->Value().index, -1);
    EXPECT_EQ(settings->focusWhenOpenVariable->Value().currency, nullptr);

    Open({});
    EXPECT_EQ(popup->SpawnedCategories().size(), 3u);

    // Opened again while it fades out: one set of views, not two.
    popup->Close();
    // Three frames are far fewer than the 60 given to a full close, so the second opening meets
    // the fade while it is under way.
    Step(3);
    Open({});
    EXPECT_EQ(popup->SpawnedCategories().size(), 3u);
    // Counts the children as well as the popup's own list, since views dropped from the list alone
    // would still be on screen.
    EXPECT_EQ(popup->categoriesContainer.Get()->childCount(), 3u);
}

TEST_F(IapShopPopupTest, TheFocusScrollsToItsCategoryAndSnapsTheListToItsEntry) {
    struct Case {
        const char* name;
        FocusWhenOpenVariableData focus;
        bool scrolled;
        std::vector<int> gemsSnaps;
    };
    // A focus names a category, an entry in it and a currency. With the category at -1 the
    // currency finds it, as for coins. A snap needs an entry and a category that is a list, so
    // only {0, 2} gives one; entry 3 of the two bundles does no harm. Category 5 does not exist,
    // and the popup then opens as if without a focus.
    const Case cases[] = {
        {"no focus", {}, false, {}},
        {"the category selling gems, already in view", {-1, -1, gems}, false, {}},
        {"the category selling coins", {-1, 2, coins}, true, {}},
        {"the bundles, no list to snap", {2, 3, nullptr}, true, {}},
        {"the third gems pack", {0, 2, nullptr}, false, {2}},
        {"beyond the last category", {5, 1, nullptr}, false, {}},
    };
    for (const Case& c : cases) {
        Open(c.focus);
        EXPECT_EQ(ScrollPosition() < 0.99f, c.scrolled) << c.name;
        EXPECT_EQ(snaps, c.gemsSnaps) << c.name;
        popup->Close();
        Step(60);
        // The popup is reused, and a position left over from this case would make the next one
        // look scrolled.
        popup->categoriesScrollRect.Get()->SetVerticalNormalizedPosition(1.0f);
    }
}

TEST_F(IapShopPopupTest, TheScreenVariantBuildsItsCategoriesOnceWhenItIsSetUp) {
    IapShopScreen* screen = nullptr;
    {
        engine::World::ConstructionScope scope;
        engine::UiBuilder root = engine::UiBuilder::MakeCanvas("IapShopScreen", {1280.0f, 720.0f}, 10);
        screen = root.Add<IapShopScreen>();
        // The container is set before injection and the first frame, since the screen builds its
        // categories into it without any open event.
        screen->categoriesContainer = root.Child("Categories").VerticalLayout(10.0f).rect();
        container.InjectGameObject(screen->gameObject());
    }
    Step();
    ASSERT_EQ(screen->SpawnedCategories().size(), 3u);
    EXPECT_EQ(screen->SpawnedCategories()[2].Get()->Items().size(), 2u);
    screen->SpawnCategoryItems();
    // The child count is read after a frame, by which time the replaced views have to be out of
    // the container.
    Step();
    EXPECT_EQ(screen->SpawnedCategories().size(), 3u);
    EXPECT_EQ(screen->categoriesContainer.Get()->childCount(), 3u) << "the earlier views are gone";
}

// The whole game: the lobby's shop button opens the shop, and a pack is bought from the local store.
class IapShopRoadTest : public screenstest::ScreensFixture {
protected:
    // The shipped shop's third category: the bundles.
    static constexpr int BUNDLES_CATEGORY = 2;
};

TEST_F(IapShopRoadTest, TheLobbyShopButtonOpensTheShopAndAGemsPackIsBoughtAndGranted) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Bootstrap"));
    LobbyScreen* lobby = nullptr;
    // The waits are capped in frames, so a game that never gets there fails the test instead of
    // hanging it.
    ASSERT_TRUE(StepUntil([&] {
        lobby = FindRoot<LobbyScreen>();
        return Shown(lobby);
    }, 2000));
    // The offer is closed before the click on the shop button, so that it cannot stand in the way.
    CloseStartUpOffer();
    auto* gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
    // Read once the lobby is up, so the check below measures the purchase alone.
    const int before = gems->Value().Coins;

    ClickOn(lobby->iapShopButton.Get());
    IapShopPopup* popup = FindRoot<IapShopPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup takes clicks only when its canvas group is interactable, so the purchase waits for
    // that.
    ASSERT_TRUE(StepUntil([&] { return popup->canvasGroup()->interactable(); }, 200));
    ASSERT_FALSE(popup->SpawnedCategories().empty());
    IapShopItem* smallest = popup->SpawnedCategories()[0].Get()->Items().at(0).Get();
    ASSERT_EQ(smallest->ItemConfig()->ProductId(), ProductId::gems_small);
    EXPECT_FALSE(smallest->PriceText()->text().empty());

    ClickOn(smallest->PurchaseButton());
    ASSERT_TRUE(StepUntil([&] { return gems->Value().Coins == before + 100; }, 600));
    popup->Close();
    // Closing is done when the popup takes no more input and its views are gone; either alone
    // could be true halfway.
    ASSERT_TRUE(StepUntil([&] { return !popup->canvasGroup()->interactable() && popup->SpawnedCategories().empty(); }, 200));
}


// The bundle of no ads and coins is paid, and the game is killed before it is granted: the next
// start grants all of it, the ownership and the coins, and the start after that grants nothing more.
TEST_F(IapShopRoadTest, ABundlePaidInARunKilledBeforeItsGrantIsGrantedWholeAndOnceAtTheNextStart) {
    // The run to be killed lives in a child process, so the kill leaves the test itself alive to
    // look at what is on disk. The child leaves only through _exit: a failed ASSERT would merely
    // return from the test body, and the copy would carry on with the rest of the test program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        testsupport::KillTheRunRightAfterPayment();
        auto* lobby = BootToMainMenu<LobbyScreen>();
        IapShopPopup* popup = FindRoot<IapShopPopup>();
        // The exit codes tell the parent how far the child came: 2 for no open shop, 4 for no
        // bundle in it, 3 for a payment that was not followed by the kill.
        if (!lobby || !popup || !popup->focusWhenOpenVariable) ::_exit(2);
        // The shop opens on its bundles, as the game's offers of them open it.
        popup->focusWhenOpenVariable->SetValue(FocusWhenOpenVariableData{BUNDLES_CATEGORY, -1, nullptr});
        ClickOn(lobby->iapShopButton.Get());
        if (!StepUntil([&] { return popup->canvasGroup()->interactable(); }, 200)) ::_exit(2);
        // Gives the scroll to the bundles time to finish before the button is pressed.
        Step(60);
        IapShopItem* bundle = nullptr;
        for (const auto& category : popup->SpawnedCategories()) {
            for (const auto& item : category.Get()->Items()) {
                if (item.Get() && item.Get()->ItemConfig()->ProductId() == ProductId::money_noads) bundle = item.Get();
            }
        }
        if (!bundle) ::_exit(4);
        // The remote's press on the bundle's buy button.
        engine::BaseEventData submit;
        bundle->PurchaseButton()->OnSubmit(submit);
        Step(200);
        ::_exit(3); // the kill never came
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Only death by SIGKILL counts. An exit code or a crash by another signal means that the child
    // never reached the moment under test, and the status is printed to tell which.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_EQ(sdk::StoreSandbox::UnfinishedTransactions().size(), 1u) << "the payment was on disk before the kill";

    // A new run on the same data folder: what the killed run left is what the game reads.
    TearDown();
    // The fixture's hooks are called by hand in pairs, which leaves the last TearDown to the test
    // framework. The mouse is cleared along with the world just torn down, and the assets are
    // loaded anew for the same reason.
    SetUp();
    mouse = nullptr;
    auto* coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    auto* bundle = engine::AssetRegistry::Load<NoAdsCoinsProductConfig>("Components/IapShop/Items/money_noads");
    ASSERT_NE(bundle, nullptr);
    // Read before the boot, because the grant happens during it and a later reading would already
    // contain the coins.
    const int before = coins->Value().Coins;
    const int bundleCoins = bundle->GetCoinsAmount();
    // With 0 coins in the bundle the sums below would hold even if nothing were granted.
    ASSERT_GT(bundleCoins, 0);
    ASSERT_NE(BootToMainMenu<LobbyScreen>(), nullptr);
    EXPECT_TRUE(bundle->IsPurchased()) << "the bundle is owned";
    EXPECT_EQ(coins->Value().Coins, before + bundleCoins) << "and its coins are paid";
    // As long as the transaction stays unfinished, a start can find it and grant it again; this is
    // what the third run relies on.
    EXPECT_TRUE(sdk::StoreSandbox::UnfinishedTransactions().empty()) << "the store has forgotten the transaction";

    // The third run starts from what the second one saved. The sum still uses the balance from
    // before the first grant, so a second grant would show as before + 2 * bundleCoins.
    TearDown();
    SetUp();
    mouse = nullptr;
    coins = engine::AssetRegistry::Load<Currency>("Currency/Coins");
    bundle = engine::AssetRegistry::Load<NoAdsCoinsProductConfig>("Components/IapShop/Items/money_noads");
    ASSERT_NE(BootToMainMenu<LobbyScreen>(), nullptr);
    EXPECT_TRUE(bundle->IsPurchased());
    EXPECT_EQ(coins->Value().Coins, before + bundleCoins) << "granted once, not at every start";
}

} // namespace
