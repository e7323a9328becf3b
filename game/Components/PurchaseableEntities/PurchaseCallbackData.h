#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <optional>

namespace game {

// The payload of a purchase callback; the base carries nothing. Valid only during the callback.
struct PurchaseCallbackData {
    virtual ~PurchaseCallbackData() = default;
};

// The payload of the store and subscription rules: the store's product record, when it gave one.
struct IapProductCallbackData : PurchaseCallbackData {
    IapProductCallbackData() = default;
    explicit IapProductCallbackData(std::optional<ProductData> product) : productData(std::move(product)) {}

    std::optional<ProductData> productData;
};

} // namespace game
