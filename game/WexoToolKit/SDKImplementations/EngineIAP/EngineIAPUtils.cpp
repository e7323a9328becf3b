/*
 * Translates product types, products and payouts between the store client's form and the
 * toolkit's. ToProductData leads the way in: it checks the product, maps its type and hands its
 * payouts to the list overload, which converts them one by one. Product types cross by number and
 * payout types by name, and no state is kept.
 */
#include "game/WexoToolKit/SDKImplementations/EngineIAP/EngineIAPUtils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace game {

namespace {

[[noreturn]] void Unsupported(int value) { throw std::logic_error(fmt::format("ProductType {0} is not supported", value)); }

} // namespace

ProductType EngineIAPUtils::ToWexoType(sdk::StoreProductType type) {
    const int value = static_cast<int>(type);
    // The cast below relies on both enums using the numbers 0 to 2 alike: 1 stays 1, while 3 or -1
    // throws. A new type needs both enums and both range checks changed together.
    if (value < 0 || value > 2) Unsupported(value);
    return static_cast<ProductType>(value);
}

sdk::StoreProductType EngineIAPUtils::ToEngineType(ProductType type) {
    const int value = static_cast<int>(type);
    if (value < 0 || value > 2) Unsupported(value);
    return static_cast<sdk::StoreProductType>(value);
}

std::optional<ProductData> EngineIAPUtils::ToProductData(const sdk::StoreProduct* product) {
    if (!product || product->definition.id.empty()) return std::nullopt;
    return ProductData(product->definition.id, ToWexoType(product->definition.type), product->metadata.localizedPriceString,
                       product->metadata.localizedTitle, product->metadata.localizedDescription, ToProductDataPayout(product->definition.payouts));
}

ProductDataPayout EngineIAPUtils::ToProductDataPayout(const sdk::PayoutDefinition& payout) {
    // Set before parsing, so that Other remains when the name matches no member.
    ProductDataPayoutType type = ProductDataPayoutType::Other;
    ParseEnumName(payout.typeString, type);
    return ProductDataPayout(type, payout.subtype, payout.quantity, payout.data);
}

std::vector<ProductDataPayout> EngineIAPUtils::ToProductDataPayout(const std::vector<sdk::PayoutDefinition>& payouts) {
    std::vector<ProductDataPayout> records;
    for (const sdk::PayoutDefinition& payout : payouts) {
        // Skipped here because the single overload would turn it into Other; the result can
        // therefore be shorter than the input.
        if (payout.typeString.empty()) continue;
        records.push_back(ToProductDataPayout(payout));
    }
    return records;
}

sdk::PayoutDefinition EngineIAPUtils::ToPayoutDefinition(const ProductDataPayout& payout) {
    return sdk::PayoutDefinition{EnumName(payout.PayoutType), payout.PayoutSubtype, payout.Quantity, payout.Data};
}

std::vector<sdk::PayoutDefinition> EngineIAPUtils::ToPayoutDefinition(const std::vector<ProductDataPayout>& payouts) {
    std::vector<sdk::PayoutDefinition> definitions;
    definitions.reserve(payouts.size());
    for (const ProductDataPayout& payout : payouts) definitions.push_back(ToPayoutDefinition(payout));
    return definitions;
}

} // namespace game
