#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include <string>
#include <string_view>

namespace game {

// Conversions between the other app store's product types and prices and the toolkit's.
class AmazonIapUtils {
public:
    // "CONSUMABLE", "ENTITLED" and "SUBSCRIPTION" exactly (case counts); anything else is logged as
    // not supported and read as Consumable.
    static ProductType ToWexoProductType(std::string_view storeType);
    // The store's word for the type; a value outside the enumeration is logged and gives "CONSUMABLE".
    static std::string ToAmazonProductType(ProductType type);
    // The ISO 4217 code of the currency sign that opens a localised price ("$0.99" is "USD"). Only
    // the first character counts; an unknown one is logged and gives "USD", as does an empty price.
    static std::string GetCurrencyCode(std::string_view price);
    // The amount after the price's first character, read with "." for decimals and "," between
    // digit groups, with optional surrounding spaces and sign. Throws std::invalid_argument for an
    // empty price or a rest that is not a number.
    static double PriceToDecimal(std::string_view price);
};

} // namespace game
