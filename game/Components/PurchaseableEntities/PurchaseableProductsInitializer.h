#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace engine {
class DiContainer;
}

namespace game {

class BasePurchasable;

// The purchasable products that get their rule's processor when the purchase-rule installer runs.
// Fields: "purchaseableProducts" (list of {"$ref"}).
class PurchaseableProductsInitializer : public engine::Asset {
public:
    std::vector<BasePurchasable*> purchaseableProducts;

    void Deserialize(const engine::AssetReader& reader) override;
    // Gives each listed product, in order, the processor that the container's purchase-rule factory
    // makes for its rule (none for rules without one). Without a factory, logs and gives none.
    void Initialize(engine::DiContainer& container);
};

} // namespace game
