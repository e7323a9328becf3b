#pragma once

#include "game/Components/IapShop/ProductId.h"
#include "game/WexoToolKit/Runtime/Core/Purchases/ProductData.h"

#include <functional>
#include <optional>

namespace game {

// Buys a paid product by its id.
class IRequestPurchase {
public:
    using Callback = std::function<void(const std::optional<ProductData>&)>;

    virtual ~IRequestPurchase() = default;
    // The product's purchase through its configuration; without one, onFailure with no record.
    virtual void RequestPurchase(ProductId productId, Callback onSuccess, Callback onFailure) = 0;
};

} // namespace game
