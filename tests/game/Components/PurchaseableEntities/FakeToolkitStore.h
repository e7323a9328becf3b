#pragma once

#include "game/WexoToolKit/Runtime/Core/PurchaseManager.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IPurchaseProvider.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/IStoreHandler.h"
#include "game/WexoToolKit/Runtime/Core/SubscriptionsManager.h"
#include "game/WexoToolKit/Runtime/Core/Subscriptions/SubscriptionImplementations.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKit.h"
#include "game/WexoToolKit/Runtime/Core/WexoToolKitContext.h"
#include "game/support/WexoToolKitTestAccess.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fakestore {

// A store whose catalogue, ownership and subscriptions the test sets; every purchase waits until
// the test completes or fails it.
class Provider : public game::IPurchaseProvider {
public:
    struct Purchase {
        std::string sku;
        ProductCallback onSuccess;
        ProductCallback onFailure;
    };

    bool PurchaseProcessStarted() override { return !purchases.empty(); }
    void BuyProduct(const std::string& sku, ProductCallback onSuccess, ProductCallback onFailure) override {
        purchases.push_back({sku, std::move(onSuccess), std::move(onFailure)});
    }
    bool IsPurchased(const std::string& sku) override { return owned.contains(sku); }
    bool IsSubscriptionActive(const std::string& sku) override { return owned.contains(sku); }
    bool IsProductExists(const std::string& sku) override { return products.contains(sku); }
    void RestorePurchases(std::function<void(bool, const std::string&)>) override {}
    bool IsProductAvailable(const std::string& sku) override { return products.contains(sku); }
    std::optional<game::ProductData> GetProductData(const std::string& sku) override {
        if (!products.contains(sku)) return std::nullopt;
        game::ProductData record;
        record.productId = sku;
        record.localizedPriceString = "1.99 USD";
        return record;
    }

    // Reports the oldest open purchase as bought (the product is owned from then on) or failed.
    void Complete() {
        Purchase purchase = Take();
        owned.insert(purchase.sku);
        if (purchase.onSuccess) purchase.onSuccess(GetProductData(purchase.sku));
    }
    void Fail() {
        Purchase purchase = Take();
        if (purchase.onFailure) purchase.onFailure(GetProductData(purchase.sku));
    }

    std::set<std::string> products;
    std::set<std::string> owned;
    std::vector<Purchase> purchases;

private:
    Purchase Take() {
        Purchase purchase = std::move(purchases.front());
        purchases.erase(purchases.begin());
        return purchase;
    }
};

// A store that has started (or failed to) before anyone asks.
class Handler : public game::IStoreHandler {
public:
    Handler(std::shared_ptr<Provider> provider, bool started) : _provider(std::move(provider)), _started(started) {}
    bool IsInitialized() const override { return _started; }
    bool IsFailed() const override { return !_started; }
    std::shared_ptr<game::IPurchaseProvider> GetPurchaseProvider() override { return _provider; }

private:
    std::shared_ptr<Provider> _provider;
    bool _started;
};

// Gives the toolkit a purchase facade on `provider` (started or failed) and a subscriptions manager
// on it; the toolkit's context is made when there is none.
inline void Install(const std::shared_ptr<Provider>& provider, bool started = true) {
    game::WexoToolKit& toolkit = game::WexoToolKit::Instance();
    if (!toolkit._context()) game::WexoToolKitTestAccess::SetContext(toolkit, std::make_unique<game::WexoToolKitContext>());
    game::WexoToolKitContext* context = toolkit._context();
    auto handler = std::make_shared<Handler>(provider, started);
    context->PurchaseManager = std::make_unique<game::PurchaseManager>(provider, handler);
    context->PurchaseManager->Initilize(handler, nullptr);
    context->subscriptionManager = std::make_unique<game::SubscriptionsManager>(std::make_unique<game::NoInternetSubscription>(), nullptr,
                                                                                context->PurchaseManager.get(), nullptr);
}

} // namespace fakestore
