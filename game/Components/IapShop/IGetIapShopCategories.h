#pragma once

#include <vector>

namespace game {

class IapShopCategoryConfig;

// The categories of the paid-product shop, in display order.
class IGetIapShopCategories {
public:
    virtual ~IGetIapShopCategories() = default;
    virtual const std::vector<IapShopCategoryConfig*>& GetCategories() const = 0;
};

} // namespace game
