/*
 * Runs purchasable products through buying, equipping, storing and reloading, with a processor
 * whose outcome the test decides. The fixture writes a product asset to a temporary folder, loads
 * it and records the static purchase and equip events in a journal, where the purchase callbacks
 * write too, so one list shows the order of everything. Most tests initialize the product with a
 * processor, call Buy and then fire the stored callback by hand. The last two cover the installer
 * that assigns processors and the lookup of store records and price texts.
 */
#include "game/support/EngineFixture.h"

#include "game/Components/PurchaseableEntities/FakeToolkitStore.h"

#include "game/Components/PurchaseableEntities/EquippablePurchaseable.h"
#include "game/Components/PurchaseableEntities/Processors/NoRulePurchaseProcessor.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesUtils.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntityPriceText.h"
#include "game/Components/PurchaseableEntities/PurchaseableProductsInitializer.h"
#include "game/Components/PurchaseableEntities/PurchaseableEntitiesInstaller.h"
#include "game/Scripts/Systems/CurrencySystem/Currency.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/storage/StoredSettings.h"
#include "engine/support/AssetRegistryTestAccess.h"
#include "engine/ui/Text.h"
#include "engine/support/TestFolders.h"

#include <string>
#include <vector>

using namespace game;

namespace {

// A processor whose purchase the test ends.
class PendingRule : public IPurchaseProcessor {
public:
    void Initialize(const PurchaseRuleParams&) override {}
    bool CanPurchase() override { return !owned; }
    bool IsPurchased() override { return owned; }
    // Nothing is reported here. The callbacks are kept until the test calls one, which makes the
    // time between request and answer observable.
    void TryPurchase(Callback onSuccess, Callback onFail, const std::string& source) override {
        sources.push_back(source);
        success = std::move(onSuccess);
        fail = std::move(onFail);
    }
    // Set by the test and not by success, so a purchase can succeed while the processor still
    // denies owning it.
    bool owned = false;
    Callback success;
    Callback fail;
    std::vector<std::string> sources;
};

class BasePurchasableTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The root has to point at the temporary folder before Load, which finds "Drone" there.
        engine::AssetRegistry::SetRoot(assets.path());
        // The key "drone" is also the name under which the product's flags are stored, and the
        // tests read them back by it.
        assets.Write("Drone.json", R"({"$type": "EquippablePurchaseable", "key": "drone", "saved": true,
                                       "_purchaseRuleParams": {"purchaseRuleType": "Currency", "price": 10}})");
        product = engine::AssetRegistry::Load<EquippablePurchaseable>("Drone");
        ASSERT_NE(product, nullptr);
        tokens.push_back(BasePurchasable::OnProductPurchased.Subscribe([this](BasePurchasable* p, const PurchaseCallbackData*) {
            journal.push_back(p == product ? "purchased" : "other purchased");
        }));
        // IsEquipped is read inside the handler, so the journal shows whether the new state is
        // already visible to listeners when the event fires.
        equipToken = EquippablePurchaseable::OnEquipped.Subscribe([this](EquippablePurchaseable* p) {
            journal.push_back(std::string("equipped ") + (p->IsEquipped() ? "and reads so" : "but reads not"));
        });
    }

    // Both events are static and their handlers capture this fixture, so a subscription left
    // behind would call into a destroyed object in a later test.
    void TearDown() override {
        for (auto token : tokens) BasePurchasable::OnProductPurchased.Unsubscribe(token);
        EquippablePurchaseable::OnEquipped.Unsubscribe(equipToken);
        EngineFixture::TearDown();
    }

    void Buy() {
        product->TryPurchase([this](const PurchaseCallbackData*) { journal.push_back("success"); },
                             [this](const PurchaseCallbackData*) { journal.push_back("fail"); }, "selector_Drone");
    }

    testsupport::TempFolder assets;
    EquippablePurchaseable* product = nullptr;
    std::vector<engine::SubscriptionToken> tokens;
    engine::SubscriptionToken equipToken = 0;
    std::vector<std::string> journal;
};

TEST_F(BasePurchasableTest, ASuccessfulPurchaseAnnouncesThenCallsBackThenEquipsAndStoresTheFlag) {
    PendingRule rule;
    product->Initialize(&rule);
    Buy();
    // The request alone announces nothing; events and callbacks wait for the processor's answer.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(rule.sources, std::vector<std::string>{"selector_Drone"});
    rule.owned = true; // the store owns it by the time it reports
    rule.success(nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"purchased", "success", "equipped and reads so"}));
    // There is no isPurchased entry, because the processor itself reports ownership and the
    // product has nothing to remember.
    EXPECT_EQ(engine::StoredSettings::GetString("drone"), "{\n    \"isEquipped\": true\n}");
}

// A paid purchase whose processor keeps no ownership (a currency payment) is kept by the entity
// itself, across runs; a loan (the fake purchase state) and unequipping keep nothing new.
TEST_F(BasePurchasableTest, APurchaseItsProcessorDoesNotOwnStaysBoughtAcrossRuns) {
    PendingRule rule;
    product->Initialize(&rule);
    product->SetFakePurchaseState(true);
    // Bought under the fake state, the product looks owned until that state is switched off again.
    // No trace of this purchase may remain afterwards.
    Buy();
    product->SetFakePurchaseState(false);
    EXPECT_FALSE(product->IsPurchased()) << "a loan is not a purchase";

    Buy();
    rule.success(nullptr); // the rule still does not own it
    // The processor's owned is still false, so this answer comes from the product's own record of
    // the purchase.
    EXPECT_TRUE(product->IsPurchased());
    EXPECT_TRUE(product->IsEquipped());
    product->SetEquipped(false);
    EXPECT_TRUE(product->IsPurchased()) << "unequipping keeps the purchase";
    EXPECT_EQ(engine::StoredSettings::GetString("drone"), "{\n    \"isEquipped\": false,\n    \"isPurchased\": true\n}");

    // Emptying the registry imitates a new run: the next Load builds a fresh object that knows
    // only the asset and the stored settings.
    engine::AssetRegistryTestAccess::Clear();
    engine::AssetRegistry::RegisterType<EquippablePurchaseable>("EquippablePurchaseable");
    engine::AssetRegistry::SetRoot(assets.path());
    auto* reloaded = engine::AssetRegistry::Load<EquippablePurchaseable>("Drone");
    // This processor owns nothing either, so a true IsPurchased can come only from the stored
    // flag.
    PendingRule nextRun;
    reloaded->Initialize(&nextRun);
    EXPECT_TRUE(reloaded->IsPurchased());
    EXPECT_FALSE(reloaded->IsEquipped());
}

TEST_F(BasePurchasableTest, AFailedPurchaseOnlyCallsBackAndGrantsNothing) {
    PendingRule rule;
    product->Initialize(&rule);
    Buy();
    rule.fail(nullptr);
    EXPECT_EQ(journal, std::vector<std::string>{"fail"});
    // A failure leaves no isPurchased entry, so the next run won't take the product as bought.
    EXPECT_EQ(engine::StoredSettings::GetString("drone"), "{\n    \"isEquipped\": false\n}");
}

// Initialize is skipped on purpose. CanPurchase answers true even without a processor, so it
// doesn't promise that TryPurchase will succeed; the refusal arrives through the fail callback and
// an error in the log.
TEST_F(BasePurchasableTest, WithoutAProcessorItCanBeBoughtButIsNotOwnedAndAPurchaseIsRefused) {
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_TRUE(product->CanPurchase());
    EXPECT_FALSE(product->IsPurchased());
    Buy();
    EXPECT_EQ(journal, std::vector<std::string>{"fail"});
    EXPECT_TRUE(log.Has({"[BasePurchasable] PurchaseRule is not initialized. Call Initialize() with a valid IPurchaseRule."}));
}

TEST_F(BasePurchasableTest, AFreeProductIsOwnedCannotBeBoughtAndItsPurchaseReportsNothing) {
    NoRulePurchaseProcessor free;
    product->Initialize(&free);
    EXPECT_TRUE(product->IsPurchased());
    EXPECT_FALSE(product->CanPurchase());
    Buy();
    // Neither the success nor the fail callback runs, so a caller must not wait for one after
    // trying to buy something already free.
    EXPECT_TRUE(journal.empty());
}

TEST_F(BasePurchasableTest, TheFakePurchaseStateOwnsAndBuysAtOnceButInitializeClearsIt) {
    PendingRule rule;
    product->SetFakePurchaseState(true);
    product->Initialize(&rule);
    EXPECT_FALSE(product->IsPurchased());
    // Set again because Initialize has just cleared it. A fake state meant to last must be set
    // after Initialize.
    product->SetFakePurchaseState(true);
    EXPECT_TRUE(product->IsPurchased());
    Buy();
    // The processor was never asked: the fake state completes the purchase by itself, yet with the
    // same events in the same order as a real one.
    EXPECT_TRUE(rule.sources.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"purchased", "success", "equipped and reads so"}));
}

// Being equipped takes both the flag and ownership. The flag set early is kept, and IsEquipped
// turns true as soon as the processor reports ownership, without a second SetEquipped.
TEST_F(BasePurchasableTest, TheEquippedFlagOfAProductNotYetBoughtIsKeptAndCountsOnceItIsBought) {
    PendingRule rule;
    product->Initialize(&rule);
    product->SetEquipped(true);
    EXPECT_FALSE(product->IsEquipped());
    rule.owned = true;
    EXPECT_TRUE(product->IsEquipped());
}

TEST_F(BasePurchasableTest, ADamagedStoredFlagIsKeptAsideAndTheProductStartsUnequipped) {
    engine::AssetRegistryTestAccess::Clear();
    engine::AssetRegistry::SetRoot(assets.path());
    // The JSON is cut off in the middle of a value. It has to be in place before Load, and the
    // registry is emptied first so that Load doesn't return the product from SetUp.
    engine::StoredSettings::SetString("drone", "{\"isEquipped\": tr");
    testsupport::LogCapture log(engine::LogLevel::Error);
    auto* reloaded = engine::AssetRegistry::Load<EquippablePurchaseable>("Drone");
    ASSERT_NE(reloaded, nullptr);
    // A free product counts as owned, so the false IsEquipped below comes from the flag and not
    // from a lack of ownership.
    NoRulePurchaseProcessor free;
    reloaded->Initialize(&free);
    EXPECT_FALSE(reloaded->IsEquipped());
    EXPECT_TRUE(log.Has({"drone", "damaged"}));
    // The fixture's pointer came from the registry that was emptied above, so it is moved to the
    // current object.
    product = reloaded;
}

TEST_F(BasePurchasableTest, TheInitializerGivesEachListedProductItsRulesProcessor) {
    assets.Write("Consent.json", R"({"$type": "EquippablePurchaseable", "_purchaseRuleParams": {"purchaseRuleType": "Bright"}})");
    assets.Write("Free.json", R"({"$type": "EquippablePurchaseable", "_purchaseRuleParams": {"purchaseRuleType": "NoRule"}})");
    // The chain runs from the settings to the initializer to the three products. A reference to
    // Drone resolves to the object SetUp already loaded, which is why its processor can be checked
    // through product.
    assets.Write("Settings.json", R"({"$type": "PurchaseableEntitiesSettings", "purchaseableProductsInitializer": {"$ref": "Initializer"}})");
    assets.Write("Initializer.json", R"({"$type": "PurchaseableProductsInitializer",
                                         "purchaseableProducts": [{"$ref": "Drone"}, {"$ref": "Consent"}, {"$ref": "Free"}]})");
    auto* consent = engine::AssetRegistry::Load<EquippablePurchaseable>("Consent");
    auto* free = engine::AssetRegistry::Load<EquippablePurchaseable>("Free");
    consent->SetFakePurchaseState(true);
    auto* installer = engine::GameObject::Create("Installer")->AddComponent<PurchaseableEntitiesInstaller>();
    installer->settings = engine::AssetRegistry::Load<PurchaseableEntitiesSettings>("Settings");
    engine::DiContainer container;
    // Installing is what runs the initializer, so the fake state set above must be gone after this
    // call.
    container.Install(*installer);

    EXPECT_NE(product->PurchaseRule(), nullptr);
    EXPECT_FALSE(product->IsPurchased()); // a currency rule is never owned by itself
    // The rule type "Bright" gets no processor here, but the product still goes through
    // Initialize, as its cleared fake state shows.
    EXPECT_EQ(consent->PurchaseRule(), nullptr);
    EXPECT_FALSE(consent->IsPurchased()); // the fake state was cleared
    EXPECT_TRUE(free->IsPurchased());
}

TEST_F(BasePurchasableTest, StoreRecordsAreLookedUpByTheApplicationsProductIdOrStandInWhenUnknown) {
    auto store = std::make_shared<fakestore::Provider>();
    // The store knows the product by the application identifier, an underscore and the short id,
    // while callers pass the short id alone.
    store->products = {engine::Application::identifier() + "_bonus_time"};
    fakestore::Install(store);
    EXPECT_EQ(PurchaseableEntitiesUtils::GetProductData("bonus_time", ProductType::Consumable).localizedPriceString, "1.99 USD");
    testsupport::LogCapture log(engine::LogLevel::Error);
    const ProductData standBy = PurchaseableEntitiesUtils::GetProductData("shield", ProductType::NonConsumable);
    EXPECT_EQ(standBy.productId, "shield");
    EXPECT_EQ(standBy.type, ProductType::Consumable);
    EXPECT_EQ(standBy.localizedPriceString, ProductData::DEFAULT_PRICE);
    EXPECT_TRUE(log.Has({"Product data not found for product id: shield so create mock object"}));

    // A price text reads the same records when it wakes.
    engine::GameObject* label = engine::GameObject::Create("Price");
    // Deactivated before the components are added, so the price text doesn't wake until its fields
    // are filled in. Activating the object then triggers the lookup, and {0} in the format is
    // replaced by the price.
    label->SetActive(false);
    auto* text = label->AddComponent<engine::Text>();
    auto* price = label->AddComponent<PurchaseableEntityPriceText>();
    price->productId = "bonus_time";
    price->productType = ProductType::Consumable;
    price->priceText = text;
    price->priceFormat = "Buy for {0}";
    label->SetActive(true);
    EXPECT_EQ(text->text(), "Buy for 1.99 USD");
}

} // namespace
