/*
 * Loads the two catalogue assets and flattens them into one list of store products. GetFullCatalog
 * passes both loads to the merge, which copies products first and subscriptions after them, so on
 * an id clash the product entry wins. The merge only reads the assets and builds a new list on
 * each call. A missing asset travels through as null and ends as an empty optional, which callers
 * can tell from an empty list.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/PurchaseUtils.h"

#include "game/WexoToolKit/Runtime/Core/WexoGamesLoger.h"
#include "game/WexoToolKit/Runtime/Data/ProductDataCatalog.h"
#include "game/WexoToolKit/Runtime/Data/SubscriptionCatalog.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace game {

namespace {

// Exact, case-sensitive match by linear scan. The merge passes the list it is still building, so
// ids added earlier in the same pass count as taken.
bool Listed(const std::vector<ProductData>& list, const std::string& productId) {
    return std::any_of(list.begin(), list.end(), [&](const ProductData& product) { return product.productId == productId; });
}

} // namespace

ProductDataCatalog* PurchaseUtils::Catalog() {
    ProductDataCatalog* catalog = engine::Resources::Load<ProductDataCatalog>(IAP_CATALOG_PATH);
    if (!catalog) engine::Log::Error("[PurchaseInit] Failed to load IAP catalog from Resources at path: {}", IAP_CATALOG_PATH);
    return catalog;
}

SubscriptionCatalog* PurchaseUtils::SubscriptionCatalog() {
    // The `class` keyword is needed because inside PurchaseUtils the plain name finds this method,
    // not the type.
    class SubscriptionCatalog* catalog = engine::Resources::Load<class SubscriptionCatalog>(SUBSCRIPTION_CATALOG_PATH);
    if (!catalog) engine::Log::Error("[PurchaseInit] Failed to load Subscription catalog from Resources at path: {}", SUBSCRIPTION_CATALOG_PATH);
    return catalog;
}

std::optional<std::vector<ProductData>> PurchaseUtils::GetFullCatalog() { return MergeSubsciptionsIntoCatalog(Catalog(), SubscriptionCatalog()); }

std::optional<std::vector<ProductData>> PurchaseUtils::MergeSubsciptionsIntoCatalog(const ProductDataCatalog* catalog,
                                                                                   const class SubscriptionCatalog* subscriptionCatalog) {
    if (!catalog || !subscriptionCatalog) return std::nullopt;
    std::vector<ProductData> list;
    for (const ProductData& product : catalog->Products) {
        // This constructor leaves the price at its default; the entry's title, description and
        // payouts are not carried over.
        ProductData record(product.productId, product.type);
        record.subscriptionParent = product.subscriptionParent;
        list.push_back(std::move(record));
    }
    for (const SubscriptionCatalogEntry& subscription : subscriptionCatalog->Subscriptions) {
        // The `continue` leaves the whole entry, so the fallbacks of a subscription that is
        // already listed are not looked at either.
        if (Listed(list, subscription.Sku)) {
            WexoGamesLoger::DebugLog("[PurchaseInit] Subscription with sku " + subscription.Sku + " already exists in catalog");
            continue;
        }
        ProductData record(subscription.Sku, ProductType::Subscription);
        record.subscriptionParent = subscription.ParentSku;
        list.push_back(std::move(record));
        for (const SubscriptionFallbackData& fallback : subscription.FallbackSkus) {
            if (Listed(list, fallback.Sku)) {
                WexoGamesLoger::DebugLog("[PurchaseInit] Fallback sku " + fallback.Sku + " already exists in catalog");
                continue;
            }
            ProductData fallbackRecord(fallback.Sku, ProductType::Subscription);
            // A fallback without a parent of its own joins its subscription's: with subscription
            // parent "vip" and an empty fallback parent, the record gets "vip".
            fallbackRecord.subscriptionParent = fallback.ParentSku.empty() ? subscription.ParentSku : fallback.ParentSku;
            list.push_back(std::move(fallbackRecord));
        }
    }
    return list;
}

// Built from the running application's identifier: "com.example.game" gives
// "com.example.game.noads.week".
std::string PurchasingStaticData::NoAdsProductId() { return engine::Application::identifier() + ".noads.week"; }

} // namespace game
