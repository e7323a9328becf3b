/*
 * Fills product records and their payouts from JSON through the asset reader, one named key per
 * field.
 */
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include "engine/assets/AssetReader.h"

#include <nlohmann/json.hpp>

namespace game {

void ProductDataPayout::Deserialize(const engine::AssetReader& reader) {
    reader.Read("PayoutType", PayoutType);
    reader.Read("PayoutSubtype", PayoutSubtype);
    // The reader has no 64-bit decimal field; the quantity is read from the object itself.
    auto quantity = reader.object().find("Quantity");
    // A missing key or a null keeps the quantity the object already had; 5 and 2.5 are both read
    // as doubles, while a string such as "5" is reported through Fail.
    if (quantity != reader.object().end()) {
        if (quantity->is_number()) Quantity = quantity->get<double>();
        else if (!quantity->is_null()) reader.Fail("Quantity", "must be a number");
    }
    reader.Read("Data", Data);
}

void ProductData::Deserialize(const engine::AssetReader& reader) {
    reader.Read("productId", productId);
    reader.Read("type", type);
    reader.Read("localizedPriceString", localizedPriceString);
    reader.Read("subscriptionParent", subscriptionParent);
    reader.Read("payouts", payouts);
    reader.Read("Title", Title);
    reader.Read("Description", Description);
}

} // namespace game
