#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "sdk/StoreSandbox.h"

#include <optional>
#include <vector>

namespace game {

// Conversions between the store client's products and the toolkit's records.
class EngineIAPUtils {
public:
    // The toolkit type of a client type (same names and numbers); throws std::logic_error
    // "ProductType {0} is not supported" for any other value.
    static ProductType ToWexoType(sdk::StoreProductType type);
    // The client type of a toolkit type; throws as ToWexoType.
    static sdk::StoreProductType ToEngineType(ProductType type);
    // The record of a client product (id, type, price text, title, description, payouts); nothing
    // for no product or one without an id.
    static std::optional<ProductData> ToProductData(const sdk::StoreProduct* product);
    // Payout definitions as records, entries without a type dropped; an unknown type name reads as Other.
    static std::vector<ProductDataPayout> ToProductDataPayout(const std::vector<sdk::PayoutDefinition>& payouts);
    static ProductDataPayout ToProductDataPayout(const sdk::PayoutDefinition& payout);
    // Records as payout definitions, the type named by its member name.
    static std::vector<sdk::PayoutDefinition> ToPayoutDefinition(const std::vector<ProductDataPayout>& payouts);
    static sdk::PayoutDefinition ToPayoutDefinition(const ProductDataPayout& payout);
};

} // namespace game
