#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include <string>

namespace game {

// Store product ids and records of purchasable things.
class PurchaseableEntitiesUtils {
public:
    // The store product id of consumable and non-consumable products: the application identifier,
    // "_" and the product name.
    static std::string GetProductId(const std::string& productName);
    // The store record of the product: a subscription by its subscription id, any other product by
    // GetProductId. A product the store does not know logs an error and gives a stand-by consumable
    // record named by the product, so price texts always have a record.
    static ProductData GetProductData(const std::string& productName, ProductType type);
};

} // namespace game
