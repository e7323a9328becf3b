#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include <string>

namespace game {

// A store product's record.
struct ProductData {
    std::string productId;
    ProductType type = ProductType::Consumable;
    std::string subscriptionParent;
    std::string price = "10 USD";
    std::string title;
    std::string description;
};

} // namespace game
