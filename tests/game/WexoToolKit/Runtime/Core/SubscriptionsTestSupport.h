#pragma once

#include "game/WexoToolKit/Runtime/Core/Ads/AdsTestSupport.h"

#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/ISubscription.h"
#include "game/WexoToolKit/Runtime/Data/SDKSettings.h"
#include "game/support/SubscriptionsManagerTestAccess.h"

#include "engine/assets/AssetReader.h"
#include "engine/storage/StoredSettings.h"

#include <nlohmann/json.hpp>

#include <set>

namespace game::testing {

// A store that sells what the test lists, owns what the test lists and keeps every purchase for
// the test to answer.
class FakeSubscriptionStore : public IPurchaseProvider {
public:
    struct Purchase {
        std::string sku;
        ProductCallback onSuccess;
        ProductCallback onFailure;
    };

    bool PurchaseProcessStarted() override { return false; }
    void BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFailure) override {
        purchases.push_back({sku, std::move(onSuccess), std::move(onFailure)});
    }
    bool IsPurchased(const std::string& sku) override { return owned.count(sku) > 0; }
    bool IsSubscriptionActive(const std::string& sku) override { return owned.count(sku) > 0; }
    bool IsProductExists(const std::string& sku) override { return available.count(sku) > 0; }
    void RestorePurchases(std::function<void(bool, const std::string&)>) override {}
    bool IsProductAvailable(const std::string& sku) override { return available.count(sku) > 0; }
    std::optional<ProductData> GetProductData(const std::string& sku) override {
        if (!available.count(sku)) return std::nullopt;
        return ProductData(sku, ProductType::Subscription, "4.99 USD", "Premium", "");
    }

    // Completes the oldest open purchase.
    void Answer(bool success) {
        Purchase purchase = std::move(purchases.front());
        purchases.erase(purchases.begin());
        ProductData product(purchase.sku, ProductType::Subscription);
        if (success) {
            owned.insert(purchase.sku);
            if (purchase.onSuccess) purchase.onSuccess(product);
        } else if (purchase.onFailure) {
            purchase.onFailure(product);
        }
    }

    std::set<std::string> available;
    std::set<std::string> owned;
    std::vector<Purchase> purchases;
};

// An offer implementation that keeps each offer open until the test closes or continues it.
class RecordingSubscription : public ISubscription {
public:
    struct Offer {
        std::function<void()> windowClosed;
        std::function<void()> onContinue;
        std::string view;
    };
    void ShowSubscription(std::function<void()> windowClosed, std::function<void()> onContinue, const engine::PrefabReference& view) override {
        offers.push_back({std::move(windowClosed), std::move(onContinue), view.name});
        log.push_back("show " + view.name);
    }
    void CloseView() override { log.push_back("CloseView"); }
    void EnablePremium() override { log.push_back("EnablePremium"); }
    void DisablePremium() override { log.push_back("DisablePremium"); }

    // Closes offer `index` as its screen would.
    void Close(std::size_t index = 0) { offers.at(index).windowClosed(); }

    std::vector<Offer> offers;
    std::vector<std::string> log;
};

// The ads fixture with a subscriptions manager on a fake store and a recording offer, over a
// catalogue of "subscription_main" (switches both ad types off), "disable_banner" (the banner only)
// and "less_ads".
class SubscriptionsTest : public AdsTest {
protected:
    static constexpr const char* MAIN_SKU = "com.test_main_week";
    static constexpr const char* BANNER_SKU = "com.test_no_banner";
    static constexpr const char* LESS_SKU = "com.test_less";

    void SetUp() override {
        AdsTest::SetUp();
        SDKSettings::Instance().subscriptionSettings().isEnabled = true;
        SDKSettings::Instance().subscriptionSettings().autoShowData.clear();
        MakeManager();
    }

    void TearDown() override {
        SDKSettings::Instance().subscriptionSettings().isEnabled = true;
        SDKSettings::Instance().subscriptionSettings().autoShowData.clear();
        AdsTest::TearDown();
    }

    static std::vector<SubscriptionData> Catalogue() {
        auto view = [](const char* name, const char* prefab) {
            SubscriptionViewData data;
            data.Name = name;
            data.Deserialize(engine::AssetReader(nlohmann::json{{"_gpTemplate", {{"$prefab", prefab}}}}, "Subscriptions.json"));
            return data;
        };
        const SubscriptionViewData main = view("main", "Test/MainOffer");
        const SubscriptionViewData other = view("other", "Test/OtherOffer");
        const SubscriptionViewData bare = view("bare", "");
        return {SubscriptionData{.Id = "subscription_main", .Sku = MAIN_SKU, .DisableInter = true, .DisableBanner = true, .ViewData = {main, other, bare}},
                SubscriptionData{.Id = "disable_banner", .Sku = BANNER_SKU, .DisableBanner = true, .ViewData = {main}},
                SubscriptionData{.Id = "less_ads", .Sku = LESS_SKU, .LessAds = true, .ViewData = {main}}};
    }

    // A new manager (as a new run would make), on the same store.
    // The consent manager is made again after it, as start-up orders them (its auto-presenter may wait
    // on the manager replaced here).
    void MakeManager(bool ready = true) {
        context->MonetizationManager.reset();
        context->subscriptionManager.reset();
        if (!store) {
            store = std::make_shared<FakeSubscriptionStore>();
            store->available = {MAIN_SKU, BANNER_SKU, LESS_SKU};
            context->PurchaseManager = std::make_unique<PurchaseManager>(store, nullptr);
        }
        auto owned = std::make_unique<RecordingSubscription>();
        offers = owned.get();
        context->subscriptionManager = std::make_unique<SubscriptionsManager>(std::make_unique<NoInternetSubscription>(), context->GameStatistic.get(),
                                                                              context->PurchaseManager.get(), context->adManager.get());
        SubscriptionsManagerTestAccess::SetCatalogue(Subs(), Catalogue());
        auto consentOwned = std::make_unique<FakeConsent>();
        consent = consentOwned.get();
        context->MonetizationManager = std::make_unique<MonetisationManager>(nullptr, context->GameStatistic.get());
        context->MonetizationManager->SetImplementation(std::move(consentOwned));
        if (ready) Subs().SetImplementation(std::move(owned));
        else keptOffers = std::move(owned);
    }

    SubscriptionsManager& Subs() { return *context->subscriptionManager; }

    // Ends a level at session level `level` with "Win" (or "Fail").
    void EndLevelAt(int level, const char* outcome = "Win") {
        ReachSessionLevel(level);
        Raise(outcome);
    }

    std::shared_ptr<FakeSubscriptionStore> store;
    RecordingSubscription* offers = nullptr;
    std::unique_ptr<RecordingSubscription> keptOffers;
};

} // namespace game::testing
