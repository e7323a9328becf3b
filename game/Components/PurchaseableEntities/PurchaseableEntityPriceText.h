#pragma once

#include "game/WexoToolKit/Runtime/Core/Purchases/ProductType.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

// Writes a store product's price into a text when it wakes: priceFormat with the store record's
// price text in place of "{0}" (the stand-by record's price when the store does not know it).
class PurchaseableEntityPriceText : public engine::Component {
public:
    // The product name ("bonus_time"), or the subscription id for ProductType::Subscription.
    std::string productId;
    ProductType productType = ProductType::NonConsumable;
    engine::Ref<engine::Text> priceText;
    std::string priceFormat = "{0}";

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

} // namespace game
