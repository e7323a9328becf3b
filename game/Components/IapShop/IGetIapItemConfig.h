#pragma once

#include "game/Components/IapShop/ProductId.h"

namespace game {

class IapShopItemConfig;

// Finds a paid product's configuration.
class IGetIapItemConfig {
public:
    virtual ~IGetIapItemConfig() = default;
    // The first configuration of the product, or null (logged as an error).
    virtual IapShopItemConfig* GetItemConfig(ProductId productId) const = 0;
};

} // namespace game
