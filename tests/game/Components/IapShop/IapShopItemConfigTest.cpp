/*
 * Follows paid products from their configuration to the store and back to what the player
 * receives. A fake store takes each purchase and leaves it open until the test calls Complete or
 * Fail, which lets a test look at the state before and after the answer. The first fixture sets up
 * that store and the gem currency; one derived from it adds a shop collection for lookups and
 * event-driven requests, and another adds a shop of its own on disk for the skin bundle. Products
 * must be put into the store's list before they are bought, and balances are compared as
 * differences, since the starting amount is not fixed here.
 */
#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"
#include "game/support/EngineFixture.h"

#include "game/Components/IapShop/BonusTimeProductConfig.h"
#include "game/Components/IapShop/CurrencyIapShopItemConfig.h"
#include "game/Components/IapShop/IapShopCategoryConfig.h"
#include "game/Components/IapShop/IapShopCollection.h"
#include "game/Components/IapShop/IapShopInstaller.h"
#include "game/Components/IapShop/NoAdsSkinProductConfig.h"
#include "game/Components/IapShop/PurchaseEventListener.h"
#include "game/Components/IapShop/PurchaseMadeEvent.h"
#include "game/Components/IapShop/RequestPurchaseEvent.h"
#include "game/Components/IapShop/SubscriptionIapShopItemConfig.h"
#include "game/Scripts/Core/Shop/ShopData.h"
#include "game/Scripts/Core/Shop/ShopSaver.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/di/DiContainer.h"
#include "engine/support/TestFolders.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace game;

namespace {

// Paid products on a store the test answers for.
class IapShopItemConfigTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        store = std::make_shared<fakestore::Provider>();
        // Installed before a test touches a product, so that its purchases and ownership questions
        // reach this store.
        fakestore::Install(store);
        gems = engine::AssetRegistry::Load<Currency>("Currency/Gems");
        ASSERT_NE(gems, nullptr);
    }

    // Makes `pack` a currency pack of gems that the store sells.
    void SellGems(CurrencyIapShopItemConfig& pack, ProductId id, int amount) {
        pack.productId = id;
        pack.currency = gems;
        pack.amount = amount;
        store->products.insert(pack.ProductIdString());
    }

    // The test keeps its own reference so that it can answer purchases and inspect them after
    // handing the store over.
    std::shared_ptr<fakestore::Provider> store;
    // Obtained from the asset registry, so the fixture never deletes it.
    Currency* gems = nullptr;
};

TEST_F(IapShopItemConfigTest, ProductNamesReadBothWaysIncludingTheUnknownProduct) {
    const std::pair<ProductId, const char*> cases[] = {
        {ProductId::Unknown, "Unknown"}, {ProductId::gems_mini, "gems_mini"}, {ProductId::bonus_time, "bonus_time"},
        {ProductId::subscription_main, "subscription_main"}, {ProductId::food_spider, "food_spider"}};
    for (const auto& [id, name] : cases) {
        EXPECT_EQ(EnumName(id), name);
        // Starts at a product that is not among the cases, so a parser that reports success
        // without writing a value is caught.
        ProductId parsed = ProductId::gems_big;
        ASSERT_TRUE(ParseEnumName(name, parsed)) << name;
        EXPECT_EQ(parsed, id);
    }
}

TEST_F(IapShopItemConfigTest, StoreProductIdsJoinTheApplicationIdExceptForTheSubscription) {
    CurrencyIapShopItemConfig pack;
    pack.productId = ProductId::gems_small;
    NonConsumableIapShopItemConfig bundle;
    bundle.productId = ProductId::money_noads;
    SubscriptionIapShopItemConfig subscription;
    subscription.productId = ProductId::subscription_main;
    // The store id is the application id, an underscore and the product's name. A subscription
    // uses its name alone.
    EXPECT_EQ(pack.ProductIdString(), "com.wexogames.coilfray_gems_small");
    EXPECT_EQ(bundle.ProductIdString(), "com.wexogames.coilfray_money_noads");
    EXPECT_EQ(subscription.ProductIdString(), "subscription_main");
}

// The level loop and the bonus-time popup ask the store for the same id as before.
TEST_F(IapShopItemConfigTest, TheShippedBonusTimeProductKeepsItsStoreIdAndIsOwnedByItsReceipt) {
    auto* bonus = engine::AssetRegistry::Load<BonusTimeProductConfig>("Gameplay/GameLoop/BonusTimeProduct");
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->ProductIdString(), "com.wexogames.coilfray_bonus_time");
    EXPECT_EQ(bonus->bonusTime, 30);
    EXPECT_FALSE(bonus->IsPurchased());
    // Ownership is asked of the store each time: a receipt that turns up there is enough, with no
    // purchase made through this object.
    store->owned.insert("com.wexogames.coilfray_bonus_time");
    EXPECT_TRUE(bonus->IsPurchased());
}

// Fixes the order of effects after a successful purchase. The announcement comes before the
// caller's callback, and the callback already sees the new balance.
TEST_F(IapShopItemConfigTest, ACurrencyPackGrantsItsAmountBeforeTheCallersSuccessAndAnnouncesItself) {
    CurrencyIapShopItemConfig pack;
    SellGems(pack, ProductId::gems_medium, 550);
    PurchaseMadeEvent made;
    // The test sets both the switch and the event, as the announcement needs to know whether to
    // fire and where to.
    pack.invokeEventOnPurchaseSuccess = true;
    pack.purchaseMadeEvent = &made;
    std::vector<std::string> journal;
    made.Subscribe([&](const PurchaseMadeEventData& data) { journal.push_back(data.itemConfig == &pack ? "announced" : "announced other"); });
    // Read before the purchase starts; the callback subtracts it, so the journal shows 550 only if
    // the grant has already happened.
    const int before = gems->Value().Coins;
    pack.TryPurchase([&](const std::optional<ProductData>&) { journal.push_back("caller gems +" + std::to_string(gems->Value().Coins - before)); },
                     [&](const std::optional<ProductData>&) { journal.push_back("failed"); });
    EXPECT_TRUE(journal.empty()); // the store has not answered yet
    store->Complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"announced", "caller gems +550"}));
}

TEST_F(IapShopItemConfigTest, ARefusedPurchaseGrantsNothingAndReachesTheCallersFailure) {
    CurrencyIapShopItemConfig pack;
    SellGems(pack, ProductId::gems_big, 1200);
    const int before = gems->Value().Coins;
    int failures = 0;
    // A null success callback is allowed. Only the failure side is counted, and it must run
    // exactly once.
    pack.TryPurchase(nullptr, [&](const std::optional<ProductData>&) { ++failures; });
    store->Fail();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(gems->Value().Coins, before);
}

TEST_F(IapShopItemConfigTest, AProductTheStoreDoesNotKnowGetsAStandByRecordSoItHasAPrice) {
    // The capture starts before the lookup, since the error is logged inside GetProductData.
    testsupport::LogCapture log(engine::LogLevel::Error);
    CurrencyIapShopItemConfig pack;
    pack.productId = ProductId::coins_large;
    // The product is not on sale yet, so the record is made up: it carries the bare product name,
    // not the full store id, and the default price.
    const ProductData record = pack.GetProductData();
    EXPECT_EQ(record.productId, "coins_large");
    EXPECT_EQ(record.type, ProductType::Consumable);
    EXPECT_EQ(record.localizedPriceString, ProductData::DEFAULT_PRICE);
    EXPECT_TRUE(log.Has({"Product data not found for product id: coins_large so create mock object"}));
    // Once the store knows the product, the next call returns the real price, so the stand-by
    // record is not kept in its place.
    store->products.insert(pack.ProductIdString());
    EXPECT_EQ(pack.GetProductData().localizedPriceString, "1.99 USD");
}

// Traces a subscription from its configuration through the toolkit's catalogue to the store. The
// configuration's name finds the catalogue entry, and that entry's Sku is what the store must be
// asked for.
TEST_F(IapShopItemConfigTest, ASubscriptionLeftAtItsDefaultPlacementBuysWithThePlacementNull) {
    SubscriptionIapShopItemConfig subscription;
    subscription.productId = ProductId::subscription_main;
    SubscriptionsManager* subscriptions = WexoToolKit::Instance().subscriptionManager();
    const SubscriptionData* entry = subscriptions->GetSubscriptionData("subscription_main");
    ASSERT_NE(entry, nullptr);
    store->products.insert(entry->Sku);
    subscription.TryPurchase(nullptr, nullptr);
    // A fatal check, because the next line reads the first element.
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].sku, entry->Sku) << "the store is asked for the catalogue's product";
    // The offer is recorded when the purchase is requested; the store has not answered at this
    // point.
    const SubscriptionAnalyticsData* offer = subscriptions->CurrentSubData();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Placement, "null");
    EXPECT_EQ(offer->ViewName, "button");
    // An open purchase does not count as owned. Only the store's answer changes that.
    EXPECT_FALSE(subscription.IsPurchased());
    store->Complete();
    EXPECT_TRUE(subscription.IsPurchased());
}

// A collection with two categories and the items sold outside the shop.
class IapShopCollectionTest : public IapShopItemConfigTest {
protected:
    void SetUp() override {
        // Must come first: SellGems below needs the store and the currency that the base sets up.
        IapShopItemConfigTest::SetUp();
        SellGems(gemsPack, ProductId::gems_small, 100);
        // The two bonus products share an id and differ in their time and their place, which lets
        // a lookup show which of them it reached first.
        bonusInCategory.bonusTime = 30;
        bonusOutside.bonusTime = 60;
        first.items = {&gemsPack};
        // The empty entries here and among the categories are deliberate: a lookup has to step
        // over them to reach the items behind.
        second.items = {nullptr, &bonusInCategory};
        collection.categories = {&first, nullptr, &second};
        collection.outsideOfShopItems = {&bonusOutside, &subscription};
        subscription.productId = ProductId::subscription_main;
    }

    CurrencyIapShopItemConfig gemsPack;
    BonusTimeProductConfig bonusInCategory;
    BonusTimeProductConfig bonusOutside;
    SubscriptionIapShopItemConfig subscription;
    IapShopCategoryConfig first;
    IapShopCategoryConfig second;
    // Declared last and so destroyed first, while the configurations it points to are still alive.
    IapShopCollection collection;
};

TEST_F(IapShopCollectionTest, LookupsSearchTheCategoriesInOrderBeforeTheItemsSoldElsewhere) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    const std::pair<ProductId, IapShopItemConfig*> cases[] = {
        {ProductId::gems_small, &gemsPack}, {ProductId::bonus_time, &bonusInCategory}, {ProductId::subscription_main, &subscription},
        {ProductId::coins_big, nullptr}};
    // The bonus id matches an item in the second category and one outside the shop, and the
    // category's must win. An id found nowhere gives null and logs an error.
    for (const auto& [id, expected] : cases) EXPECT_EQ(collection.GetItemConfig(id), expected) << EnumName(id);
    EXPECT_TRUE(log.Has({"Item config not found for product id: coins_big"}));
}

TEST_F(IapShopCollectionTest, ARequestWithoutAConfigurationFailsWithNoRecordAndBuysNothing) {
    int failures = 0;
    // Starts as true so that the check below proves the callback ran and was given no record.
    bool hadRecord = true;
    collection.RequestPurchase(ProductId::food_duck, nullptr, [&](const std::optional<ProductData>& record) {
        ++failures;
        hadRecord = record.has_value();
    });
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(hadRecord);
    EXPECT_TRUE(store->purchases.empty());
}

// Wires a listener to a collection through the container and follows one request through to its
// grant. The event, listener and collection outlive the container, so the last request shows that
// disposal alone ends the listening.
TEST_F(IapShopCollectionTest, TheListenerBuysWhatIsRequestedFromItsInjectionUntilItsContainerIsDisposed) {
    RequestPurchaseEvent request;
    PurchaseEventListener listener;
    listener.purchaseRequest = &request;
    IapShopInstaller installer;
    installer.shopCollection = &collection;
    installer.purchaseEventListener = &listener;
    {
        engine::DiContainer container;
        container.Install(installer);
        // Requests raised from here on are served; the listener has to be in place before the
        // first Raise.
        container.ResolveNonLazy();
        // Both interfaces must resolve to the one collection, not to separate copies.
        EXPECT_EQ(container.Resolve<IRequestPurchase>(), &collection);
        EXPECT_EQ(container.Resolve<IGetIapShopCategories>(), &collection);
        request.Raise(RequestPurchaseEventData{ProductId::gems_small});
        request.Raise(RequestPurchaseEventData{ProductId::coins_mini}); // no configuration: nothing
        ASSERT_EQ(store->purchases.size(), 1u);
        EXPECT_EQ(store->purchases[0].sku, "com.wexogames.coilfray_gems_small");
        const int before = gems->Value().Coins;
        store->Complete();
        EXPECT_EQ(gems->Value().Coins, before + 100);
        container.Dispose();
    }
    // The list held one entry before Complete. Finding it empty here shows that the answered
    // purchase was taken out and that this request added nothing.
    request.Raise(RequestPurchaseEventData{ProductId::gems_small});
    EXPECT_TRUE(store->purchases.empty());
}

// The skin bundle over a small shop of its own.
class NoAdsSkinProductConfigTest : public IapShopItemConfigTest {
protected:
    void SetUp() override {
        IapShopItemConfigTest::SetUp();
        // The root is switched after the base setup, which still loads the gem currency from the
        // usual assets.
        engine::AssetRegistry::SetRoot(assets.path());
        for (const char* hash : {"s0", "s1", "s2", "s3"}) {
            assets.Write(std::string("Skins/") + hash + ".json", std::string(R"({"$type": "Skin", "_hash": ")") + hash + "\"}");
        }
        assets.Write("Categories/Snakes.json", R"({"$type": "CategoryInstance"})");
        assets.Write("Shop.json", R"({"$type": "ShopData", "_categories": [
            { "_categoriesValue": {"$ref": "Categories/Snakes"}, "_title": "Snakes", "_items": [
                { "_skin": {"$ref": "Skins/s0"} }, { "_skin": {"$ref": "Skins/s1"} }, { "_skin": {"$ref": "Skins/s2"} }, { "_skin": {"$ref": "Skins/s3"} } ] } ]})");
        // The bundle lists s2 before s1, the reverse of the shop's order, so the test can tell
        // which of the two orders decides what is equipped. s3 is left out and must stay locked.
        assets.Write("Bundle.json", R"({"$type": "NoAdsSkinProductConfig", "productId": "skin_noads",
            "skinsToUnlock": [ {"$ref": "Skins/s2"}, {"$ref": "Skins/s1"} ], "shopData": {"$ref": "Shop"}, "skinCategory": {"$ref": "Categories/Snakes"}})");
        shop = engine::AssetRegistry::Load<ShopData>("Shop");
        ASSERT_NE(shop, nullptr);
        shop->Load();
        bundle = engine::AssetRegistry::Load<NoAdsSkinProductConfig>("Bundle");
        ASSERT_NE(bundle, nullptr);
        store->products.insert(bundle->ProductIdString());
    }

    // (hash, purchased, equipped) of the shop file's records.
    std::vector<std::tuple<std::string, bool, bool>> FileRecords() const {
        std::vector<std::tuple<std::string, bool, bool>> records;
        const nlohmann::json file = nlohmann::json::parse(data.Read("ShopData"));
        for (const auto& record : file["_saveModelsList"]) {
            records.emplace_back(record["hash"].get<std::string>(), record["isPurchased"].get<bool>(), record["isEquipped"].get<bool>());
        }
        return records;
    }

    void Buy() {
        // No callbacks are needed: the result is judged by the shop file after the store has
        // answered.
        bundle->TryPurchase(nullptr, nullptr);
        store->Complete();
        store->owned.clear(); // a second purchase must reach the store again
    }

    testsupport::TempFolder assets;
    ShopData* shop = nullptr;
    NoAdsSkinProductConfig* bundle = nullptr;
};

TEST_F(NoAdsSkinProductConfigTest, TheBundleUnlocksItsSkinsEquipsTheFirstListedAndWritesTheCategoryEachTime) {
    // s0 is expected as purchased although the bundle does not list it. s1 and s2 come from the
    // bundle, and s2 is the equipped one because it is listed first there.
    const std::vector<std::tuple<std::string, bool, bool>> expected = {
        {"s0", true, false}, {"s1", true, false}, {"s2", true, true}, {"s3", false, false}};
    Buy();
    EXPECT_EQ(FileRecords(), expected);
    EXPECT_EQ(shop->CategoriesList().at(0).CategoriesValue()->Value()->Hash(), "s2");
    // Emptying the file forces the second purchase to write the whole category again, even though
    // the shop in memory already has the skins unlocked. Without this the last check would pass on
    // the first purchase's file.
    data.Write("ShopData", R"({"_saveModelsList": []})");
    Buy();
    EXPECT_EQ(FileRecords(), expected);
}

} // namespace
