#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ProductDataCatalog;
class SubscriptionCatalog;

// The product catalogue, the subscription catalogue and their merge into the list the store is
// configured from.
class PurchaseUtils {
public:
    static constexpr const char* IAP_CATALOG_PATH = "ToolkitDataFiles/ProductDataCatalog";
    static constexpr const char* SUBSCRIPTION_CATALOG_PATH = "ToolkitDataFiles/SubscriptionDataCatalog";

    // The product catalogue asset; null, with an error in the engine log, when it is missing.
    static ProductDataCatalog* Catalog();
    // The subscription catalogue asset; null, with an error in the engine log, when it is missing.
    static class SubscriptionCatalog* SubscriptionCatalog();
    // The merge of the two loaded catalogues; nothing when either is missing.
    static std::optional<std::vector<ProductData>> GetFullCatalog();
    // Every catalogue product (id, type and parent only, at the default price) in order, duplicates
    // kept, then every subscription and its fallbacks whose id is not in the list yet. Nothing when
    // either catalogue is null.
    static std::optional<std::vector<ProductData>> MergeSubsciptionsIntoCatalog(const ProductDataCatalog* catalog,
                                                                              const class SubscriptionCatalog* subscriptionCatalog);
};

// Product ids that are no longer sold.
class PurchasingStaticData {
public:
    [[deprecated("NoAdsProductId is deprecated. Use SubscriptionsManager.IdToSku() instead")]] static std::string NoAdsProductId();
};

} // namespace game
