/*
 * Tests the layer between the game and the toolkit's subscriptions and consent. Static wrapper
 * calls are checked with the toolkit not yet ready, running, and without its subscription manager,
 * where a request still has to end through its callback. The two listeners are checked over their
 * life: constructed, silent until initialisation, active, and silent again once disposed. The last
 * fixture builds a small shop from temporary JSON files and calls the consent handler directly, to
 * see which items end up equipped.
 */
#include "game/WexoToolKit/Runtime/Core/SubscriptionsTestSupport.h"
#include "game/support/EngineFixture.h"

#include "game/Components/Rewards/CurrencyReward.h"
#include "game/Components/Rewards/IRewardHandler.h"
#include "game/Components/WTKExtensions/BrightListener.h"
#include "game/Components/WTKExtensions/SubscriptionListener.h"
#include "game/Components/WTKExtensions/WexoToolkitWrapper.h"
#include "game/Scripts/Core/Shop/ShopData.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/support/TestFolders.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Components::WTKExtensions::BrightListener;
using Components::WTKExtensions::SubscriptionListener;
using Components::WTKExtensions::SubscriptionReward;
using Components::WTKExtensions::WexoToolkitWrapper;

class WtkExtensionsTest : public SubscriptionsTest {
protected:
    // Marks the context as completed before announcing it, so handlers that look at the flag
    // during the event find it set.
    void Initialize() {
        context->IsInitializeCompleted = true;
        Toolkit().Initialized.Invoke();
    }
};

TEST_F(WtkExtensionsTest, TheWrapperReportsButtonsOnlyWhileTheToolkitRunsAndTheSubscriptionIsFree) {
    // A reference to the recorded events: the list grows as events arrive, which is why it is
    // fetched once and read throughout.
    auto& appeared = Record("SubscriptionButtonAppeared");
    WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared("subscription_main", "iap_shop", true);
    EXPECT_TRUE(appeared.empty()) << "not before the toolkit is initialised";
    Initialize();
    WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared("subscription_main", "iap_shop", true);
    ASSERT_EQ(appeared.size(), 1u);
    // The wrapper is called with the product id, but the event carries the store's SKU, so the id
    // has been translated on the way.
    EXPECT_EQ(payload::GetText(&appeared[0], "purchase_id"), MAIN_SKU);
    // Changing the store's owned list is enough to make the subscription active; no purchase is
    // simulated.
    store->owned = {MAIN_SKU};
    WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared("subscription_main", "iap_shop", true);
    EXPECT_EQ(appeared.size(), 1u) << "an active subscription's button is not reported";
    EXPECT_TRUE(WexoToolkitWrapper::IsSubscriptionActive("subscription_main"));
}

TEST_F(WtkExtensionsTest, TheWrapperBuysAndShowsThroughTheManagerAndEndsRequestsWithoutIt) {
    WexoToolkitWrapper::BuySubscription("disable_banner", "battle_pass", nullptr, nullptr);
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].sku, BANNER_SKU);
    // A direct purchase through the wrapper is recorded with the view name "button", although the
    // caller passes only an id and a placement.
    EXPECT_EQ(Subs().CurrentSubData()->ViewName, "button");
    WexoToolkitWrapper::ShowSubscription("revive", nullptr);
    EXPECT_EQ(offers->offers.size(), 1u);

    // From here there is no manager to pass requests to. Showing must still call the close
    // callback and buying the failure callback, or a waiting caller would never continue.
    context->subscriptionManager.reset();
    int closed = 0;
    int failed = 0;
    WexoToolkitWrapper::ShowSubscription("revive", [&] { ++closed; });
    // Adds 1 for a call without product data and 10 for a call with it. The expected total of 1
    // therefore means exactly one call, with no product.
    WexoToolkitWrapper::BuySubscription("subscription_main", "shop", nullptr, [&](const std::optional<ProductData>& p) { failed += p ? 10 : 1; });
    // Nothing is expected of this call except that it returns without a manager.
    WexoToolkitWrapper::SendSubscriptionBuyButtonAppeared("subscription_main", "shop", true);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(WexoToolkitWrapper::IsSubscriptionActive("subscription_main"));
}

// Grants by recording what it was handed.
class RecordingRewardHandler : public IRewardHandler {
public:
    // Each overload leaves a different text, so the record shows which one the listener used as
    // well as what was granted.
    void TakeReward(BaseReward* reward) override { taken.push_back(reward ? "reward" : "none"); }
    void TakeReward(const BaseRewardData* rewardData) override {
        const auto* currency = dynamic_cast<const CurrencyRewardData*>(rewardData);
        taken.push_back(currency ? "currency " + std::to_string(currency->Amount) : "data");
    }
    std::vector<std::string> taken;
};

TEST_F(WtkExtensionsTest, TheSubscriptionListenerGrantsTheBoughtSubscriptionsRewardsOnceListening) {
    CurrencyReward asset;
    asset.rewardData->Amount = 42;
    SubscriptionListener listener;
    // The entry for another subscription, worth 5, comes first in the list, so a listener that
    // simply took the first entry would be caught.
    listener.subscriptionRewards = {SubscriptionReward{"disable_banner", {}, {CurrencyRewardData(nullptr, 5, std::nullopt, "", FxEnum{})}},
                                    SubscriptionReward{"subscription_main", {&asset},
                                                       {CurrencyRewardData(nullptr, 500, std::nullopt, "", FxEnum{}),
                                                        CurrencyRewardData(nullptr, 7, std::nullopt, "", FxEnum{})}}};
    RecordingRewardHandler handler;
    listener.Construct(&handler);
    // Only the id varies between calls while the SKU and the other arguments stay the same, so the
    // id must be what picks the reward entry.
    auto buy = [&](const std::string& id) { Subs().OnSubscriptionBought.Invoke(SubscriptionBoughtEventArgs("sku", "Subscription", 1, "shop", "button", id)); };
    buy("subscription_main");
    EXPECT_TRUE(handler.taken.empty()) << "not listening before the toolkit is initialised";
    Initialize();
    buy("subscription_main");
    // The asset's 42 appears as "currency 42", so the listener passes the reward's data to the
    // handler and not the asset itself, which would be recorded as "reward".
    EXPECT_EQ(handler.taken, (std::vector<std::string>{"currency 42", "currency 500", "currency 7"})) << "rewards first, then currencies, in list order";
    handler.taken.clear();
    testsupport::LogCapture log(engine::LogLevel::Error);
    // An id without an entry grants nothing and logs an error that names it.
    buy("less_ads");
    EXPECT_TRUE(handler.taken.empty());
    EXPECT_TRUE(log.Has({"Subscription reward not found for id: less_ads"}));
    listener.Dispose();
    buy("subscription_main");
    EXPECT_TRUE(handler.taken.empty()) << "disposed";
}

TEST_F(WtkExtensionsTest, TheBrightListenerHearsConsentChangesFromInitialisationToDisposal) {
    BrightListener listener; // no shop: only the subscription is under test
    listener.Construct();
    // Construct alone must not subscribe to consent changes; the handler count goes 0, 1, 0 over
    // the listener's life.
    EXPECT_EQ(context->MonetizationManager->ConsentStateChanged.HandlerCount(), 0u);
    Initialize();
    EXPECT_EQ(context->MonetizationManager->ConsentStateChanged.HandlerCount(), 1u);
    listener.Dispose();
    EXPECT_EQ(context->MonetizationManager->ConsentStateChanged.HandlerCount(), 0u);
}

// Category A: a0 (free, equipped), a1 (consent); B: b0 (consent), b1 (free, bought).
class BrightShopTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The registry is pointed at the temporary folder before anything is loaded, so "Shop" and
        // its references resolve to the files written below.
        engine::AssetRegistry::SetRoot(assets.path());
        for (const char* hash : {"a0", "a1", "b0", "b1"}) {
            assets.Write(std::string("Skins/") + hash + ".json", std::string(R"({"$type": "Skin", "_hash": ")") + hash + "\"}");
        }
        for (const char* category : {"A", "B"}) assets.Write(std::string("Categories/") + category + ".json", R"({"$type": "CategoryInstance"})");
        // Items with the purchase rule type "Bright" are the ones that depend on consent. Category
        // A lists its consent item second and category B first, so position alone cannot explain a
        // right result.
        assets.Write("Shop.json", R"({
          "$type": "ShopData",
          "_categories": [
            { "_categoriesValue": {"$ref": "Categories/A"}, "_title": "A", "_items": [
                { "_skin": {"$ref": "Skins/a0"} },
                { "_skin": {"$ref": "Skins/a1"}, "_purchaseRuleParams": {"purchaseRuleType": "Bright"} } ] },
            { "_categoriesValue": {"$ref": "Categories/B"}, "_title": "B", "_items": [
                { "_skin": {"$ref": "Skins/b0"}, "_purchaseRuleParams": {"purchaseRuleType": "Bright"} },
                { "_skin": {"$ref": "Skins/b1"} } ] }
          ]})");
        shop = engine::AssetRegistry::Load<ShopData>("Shop");
        shop->Load();
        // Marks b1 as bought, which gives category B an item to fall back on when the consent item
        // b0 is taken away.
        shop->CategoriesList()[1].Items()[1].SetPurchased(true, true);
    }

    // Walks the categories and their items in shop order, so the result can be compared with a
    // fixed list such as a1, b0.
    std::vector<std::string> Equipped() const {
        std::vector<std::string> equipped;
        for (ShopData::CategoryData& category : shop->CategoriesList()) {
            for (const ItemData& item : category.Items()) {
                if (item.IsEquipped()) equipped.push_back(item.Hash());
            }
        }
        return equipped;
    }

    testsupport::TempFolder assets;
    ShopData* shop = nullptr;
};

TEST_F(BrightShopTest, ConsentEquipsItsItemsAndWithdrawingItRepairsTheCategories) {
    BrightListener listener;
    listener.shopData = shop;
    // The handler is called directly, with no Construct and no toolkit event, because it needs
    // only the shop data here.
    listener.OnConsentStateChanged(true);
    EXPECT_EQ(Equipped(), (std::vector<std::string>{"a1", "b0"}));
    listener.OnConsentStateChanged(false);
    const std::vector<std::string> after = Equipped();
    EXPECT_EQ(after.size(), 2u) << "each category has one equipped item again";
    // With neither a1 nor b0 among the two equipped items, the remaining hashes are a0 and b1,
    // which is one for each category.
    EXPECT_EQ(std::count(after.begin(), after.end(), "a1") + std::count(after.begin(), after.end(), "b0"), 0) << "the consent items are off";
}

} // namespace
} // namespace game::testing
